// Waiting for the list's previews: they are read off the window's thread once drawn, so what a
// test sees right after a fill is captions in empty squares.
#pragma once

#include <QCoreApplication>

#include "gui/EventLoop.h"
#include "qt/list/QtListView.h"

namespace quillmere::qt {

// Draws the list, then runs the event loop until every preview it drew is read and drawn.
inline bool WaitForPreviews(QtListView& list, int ms = 10000) {
  QCoreApplication::processEvents();
  list.viewport()->grab();
  const bool read = eventloop::WaitFor([&] { return list.PreviewsPending() == 0; }, ms);
  QCoreApplication::processEvents();
  return read;
}

}  // namespace quillmere::qt
