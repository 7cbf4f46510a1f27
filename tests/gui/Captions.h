// What the template list shows, as the tests of the assembled program read it: its captions in
// order.
#pragma once

#include <QStringList>

#include "qt/list/QtListView.h"

namespace quillmere::qt {

inline QStringList Captions(const QtListView& list) {
  QStringList captions;
  for (int i = 0; i < list.Count(); ++i) captions << list.Caption(i);
  return captions;
}

}  // namespace quillmere::qt
