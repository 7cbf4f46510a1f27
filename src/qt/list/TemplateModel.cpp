/*
 * Presents the list's rows to Qt's view: it counts only the first shown_ rows and asks the
 * QtListView for each row's caption, description and icon only when the view asks for them. Rows
 * are added only through Show, which inserts the new rows at the end, and are all removed at once
 * through Reset.
 */
#include "qt/list/TemplateModel.h"

#include "qt/list/QtListView.h"

namespace quillmere::qt {

TemplateModel::TemplateModel(QtListView& list) : QAbstractListModel(&list), list_(list) {}

int TemplateModel::rowCount(const QModelIndex& parent) const {
  // A list has no children: only the invisible root has rows.
  return parent.isValid() ? 0 : shown_;
}

QVariant TemplateModel::data(const QModelIndex& index, int role) const {
  // A row at or past shown_ gets no data, such as an index the view still holds from before a
  // Reset.
  if (!index.isValid() || index.row() >= shown_) return {};
  const auto row = static_cast<std::size_t>(index.row());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return QString::fromStdString(list_.CaptionAt(row));
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
      // The whole name that the caption may elide, with what tells it apart (its extension).
      return QString::fromStdString(list_.DescriptionAt(row));
    case Qt::DecorationRole:
      return list_.IconOf(row);
    default:
      return {};
  }
}

Qt::ItemFlags TemplateModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void TemplateModel::Show(int rows) {
  // Show never shrinks the list: Show(3) after Show(5) does nothing, and Show(8) after Show(5)
  // inserts rows 5 to 7.
  if (rows <= shown_) return;
  beginInsertRows(QModelIndex(), shown_, rows - 1);
  shown_ = rows;
  endInsertRows();
}

void TemplateModel::Reset() {
  beginResetModel();
  shown_ = 0;
  endResetModel();
}

}  // namespace quillmere::qt
