// What the program asks of the session before it starts, so that it leaves nothing running and
// says nothing of the graphics stack underneath: whether there is a session bus (the desktop
// libraries would start one that outlives the window), and whether Mesa's shader cache folder
// can be used. The caches themselves stay where the graphics stack keeps them (Mesa's and Qt's
// compiled shaders, in the user's cache folder): they change nothing the window shows, only how
// soon. The settings made of the answers are in OwnEnvironment.
#pragma once

namespace quillmere::qt {

// A session bus named in the environment, or the per-user bus in the runtime folder, which the
// D-Bus library finds by itself.
bool HasSessionBus();

// Mesa complains on the terminal about a cache folder it cannot make, and a cache index it
// maps on a full disk ends the program with a bus error when first written. Where Mesa's folder
// is missing beyond what it makes itself, is no folder, is read-only or lies on a disk without
// room, its cache is to be turned off instead, which costs that launch nothing more. A cache the
// user turned off is not asked about.
bool ShaderCacheUsable();

}  // namespace quillmere::qt
