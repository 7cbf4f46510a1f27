// The program writes nothing and leaves nothing running: the caches the graphics stack and the
// browser keep on disk, and the session bus they would start, are turned off for the program's
// own process tree (a small local page gains nothing from them).
#pragma once

namespace quillmere::qt {

// Call first in main, before any Qt object exists: the settings are read at start-up, by this
// process and by the browser's processes, which inherit them.
void KeepCachesAndBusesOff();

}  // namespace quillmere::qt
