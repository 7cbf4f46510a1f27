// The template list's items as Qt's view sees them: rows that come and go only by the list's
// doing, whose strings and pictures the list makes when they are drawn or asked about.
#pragma once

#include <QAbstractListModel>

namespace quillmere::qt {

class QtListView;

class TemplateModel : public QAbstractListModel {
 public:
  explicit TemplateModel(QtListView& list);

  int rowCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Shows the list's first rows (more than before); forgets every row.
  void Show(int rows);
  void Reset();

 private:
  QtListView& list_;
  int shown_ = 0;
};

}  // namespace quillmere::qt
