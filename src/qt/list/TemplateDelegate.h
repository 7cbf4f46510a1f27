// How the template list draws an item: every item the same size, the picture and room for two
// lines of caption under it.
#pragma once

#include <QSize>
#include <QStyledItemDelegate>

#include "qt/images/QtPictureLoader.h"

namespace quillmere::qt {

// The cell each item takes in the list: the picture, and the caption's room.
inline constexpr QSize kTemplateGrid(QtPictureLoader::kPictureSize + 36,
                                     QtPictureLoader::kPictureSize + 46);

// The caption at the top of its room, so a long name wraps to a second line and is elided after
// it.
class TemplateDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace quillmere::qt
