// How the embedded browser's view reaches the screen. By default Qt composes a window that holds
// a web view through its GL path, which copies and composes the whole window at every repaint,
// even when one list item changed: with a software GL, as on a virtual display or a machine
// without a graphics driver, that made a tab switch's two repaints 10 ms of its 15. Drawn by Qt
// Quick's software renderer instead, the view is one more widget and a repaint puts only what
// changed on the screen (a tab switch in under 3 ms). The category page is plain HTML, which loses
// nothing by it. A user's own QT_QUICK_BACKEND is kept.
#pragma once

#include <QtGlobal>

namespace quillmere::qt {

// Called before the first window is made.
inline void ComposeBrowserInSoftware() {
  if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
}

}  // namespace quillmere::qt
