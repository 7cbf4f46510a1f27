// The program leaves nothing running and says nothing of the graphics stack underneath: the
// session bus that the desktop libraries would start where there is none is turned off for the
// program's own process tree, and so is Mesa's shader cache where its folder cannot be used.
// The caches themselves stay where the graphics stack keeps them (Mesa's and Qt's compiled
// shaders, in the user's cache folder): they change nothing the window shows, only how soon.
#pragma once

namespace quillmere::qt {

// Call first in main, before any Qt object exists: the settings are read at start-up, by this
// process and by the browser's processes, which inherit them.
void KeepSessionBusOff();

// Mesa complains on the terminal about a cache folder it cannot make, and a cache index it
// maps on a full disk ends the program with a bus error when first written. Where Mesa's folder
// is missing beyond what it makes itself, is no folder, is read-only or lies on a disk without
// room, its cache is turned off instead, which costs that launch nothing more.
void KeepShaderCacheUsable();

}  // namespace quillmere::qt
