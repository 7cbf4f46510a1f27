#include "qt/list/TemplateDelegate.h"

#include <QApplication>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace quillmere::qt {

namespace {

constexpr int kPicture = QtPictureLoader::kPictureSize;
constexpr int kCaptionLines = 2;

}  // namespace

QSize TemplateDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  // The size of an item whose caption is one line, and room for the lines after it, as tall as
  // the Chinese captions set them. Worked out without the item's own data, so that no preview is
  // decoded for it.
  QStyleOptionViewItem oneLine = option;
  oneLine.features |= QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
  oneLine.text = QStringLiteral("範X");
  oneLine.decorationSize = QSize(kPicture, kPicture);
  const QWidget* view = option.widget;
  const QStyle* style = view != nullptr ? view->style() : QApplication::style();
  QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &oneLine, QSize(), view);
  QTextLayout layout(oneLine.text, option.font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  size.rheight() += static_cast<int>(std::ceil(line.height())) * (kCaptionLines - 1);
  size.setWidth(std::max(size.width(), kTemplateGrid.width() - 4));
  return size;
}

void TemplateDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  option->displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
  // Every picture takes the whole square, whatever size its icon reports (a bitmap, a
  // thumbnail's page, the application's picture drawn for the screen's density), so that the
  // captions of one row of the list stand on one line.
  option->decorationSize = QSize(kPicture, kPicture);
  // A picture still being read takes its square too, empty.
  option->features |= QStyleOptionViewItem::HasDecoration;
}

}  // namespace quillmere::qt
