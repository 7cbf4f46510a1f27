// The find bar along the bottom of the template list: a field, the number of results and a close
// button, in the window's fonts and colours. Hidden, it takes no room in the list.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <string>

#include "core/ports/FindBar.h"

namespace quillmere::qt {

class QtListView;

class QtFindBar : public QWidget, public platform::FindBar {
 public:
  // Lies over the bottom of list, which it keeps from drawing items under it.
  explicit QtFindBar(QtListView& list);

  void Show() override;
  void Hide() override;
  bool Visible() const override { return isVisible(); }
  void ShowCount(std::optional<std::size_t> results) override;

  QLineEdit* Field() const { return field_; }
  QLabel* Count() const { return count_; }
  QToolButton* CloseButton() const { return close_; }

  // The field's text, each time it changes.
  std::function<void(const std::string& text)> onChange;
  // A key in the field; one the program took comes back as 0 and goes no further.
  std::function<void(int& keyCode, int shift)> onKeyDown;
  std::function<void(int keyCode, int shift)> onKeyUp;
  std::function<void()> onClose;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void Place();
  bool FieldKey(QKeyEvent& key, bool press);

  QtListView& list_;
  QLineEdit* field_;
  QLabel* count_;
  QToolButton* close_;
  // The list's own name, given back when it shows a category again.
  QString listName_;
};

}  // namespace quillmere::qt
