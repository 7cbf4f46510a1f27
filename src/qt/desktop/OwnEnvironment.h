// The settings the program makes in its own environment, all of them here, and the environment
// the user started it with. The settings are for this process and the browser's processes it
// starts; what the program hands to the desktop (the opener, the association query, and so the
// application a template opens in) gets the user's environment, exactly, so that an application
// opened from the list draws with its GPU and finds the session bus as it would anywhere else.
#pragma once

#include <QProcessEnvironment>

namespace quillmere::qt {

// Makes the program's settings and returns the environment as it was before them. Call first in
// main, before any Qt object exists: the settings are read at start-up.
QProcessEnvironment SetOwnEnvironment();

// Only the browser's view drawn by Qt Quick's software renderer, where the user has not chosen
// a renderer: for programs that measure the window as the program draws it.
void ComposeBrowserInSoftware();

}  // namespace quillmere::qt
