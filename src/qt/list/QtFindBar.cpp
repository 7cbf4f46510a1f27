#include "qt/list/QtFindBar.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>

#include "qt/controls/QtEvents.h"
#include "qt/list/QtListView.h"

namespace quillmere::qt {

// Beside the list, not inside it: a list's accessible children are its items, so a bar inside it
// would be out of a screen reader's reach.
QtFindBar::QtFindBar(QtListView& list)
    : QWidget(list.parentWidget()),
      list_(list),
      field_(new QLineEdit(this)),
      count_(new QLabel(this)),
      close_(new QToolButton(this)) {
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 4, 4, 4);
  layout->setSpacing(6);
  layout->addWidget(field_, 1);
  layout->addWidget(count_);
  layout->addWidget(close_);
  field_->setClearButtonEnabled(false);
  field_->setAccessibleName(QCoreApplication::translate("QtFindBar", "Find templates"));
  field_->setPlaceholderText(QCoreApplication::translate("QtFindBar", "Find templates"));
  close_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  close_->setAutoRaise(true);
  close_->setFocusPolicy(Qt::NoFocus);
  close_->setAccessibleName(QCoreApplication::translate("QtFindBar", "Close the find bar"));
  close_->setToolTip(close_->accessibleName());
  count_->setAccessibleName(QCoreApplication::translate("QtFindBar", "Results"));

  connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (onChange) onChange(text.toStdString());
  });
  connect(close_, &QToolButton::clicked, this, [this] {
    if (onClose) onClose();
  });
  field_->installEventFilter(this);
  list.installEventFilter(this);
  QWidget::hide();
}

void QtFindBar::Show() {
  if (!isVisible()) {
    listName_ = list_.accessibleName();
    Place();
    QWidget::show();
    raise();
  }
  field_->setFocus(Qt::ShortcutFocusReason);
  field_->selectAll();
}

void QtFindBar::Hide() {
  if (!isVisible()) return;
  const bool hadFocus = isAncestorOf(QApplication::focusWidget());
  field_->clear();
  QWidget::hide();
  list_.ReserveBottom(0);
  if (hadFocus) list_.setFocus(Qt::OtherFocusReason);
}

void QtFindBar::ShowCount(std::optional<std::size_t> results) {
  if (!results) {
    count_->clear();
    if (!listName_.isEmpty()) list_.setAccessibleName(listName_);
    return;
  }
  const int n = static_cast<int>(*results);
  count_->setText(QCoreApplication::translate("QtFindBar", "%n found", nullptr, n));
  list_.setAccessibleName(QCoreApplication::translate("QtFindBar", "Search results"));
  // Told to a screen reader as the field's description changes, where the keyboard is.
  field_->setAccessibleDescription(count_->text());
  QAccessibleEvent described(field_, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&described);
  QAccessibleEvent named(&list_, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
}

void QtFindBar::Place() {
  const int height = sizeHint().height();
  // Over the bottom of the list's inside, in the coordinates the two share.
  const QRect inside = list_.contentsRect().translated(list_.pos());
  setGeometry(inside.left(), inside.bottom() + 1 - height, inside.width(), height);
  raise();
  list_.ReserveBottom(height);
}

bool QtFindBar::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::KeyPress;
  if (watched == field_ && (press || event->type() == QEvent::KeyRelease))
    return FieldKey(static_cast<QKeyEvent&>(*event), press);
  if (watched == &list_) {
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && isVisible()) Place();
    // Up from the first result goes back to the field.
    if (press && isVisible() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Up &&
        list_.currentIndex().row() <= 0) {
      field_->setFocus(Qt::OtherFocusReason);
      return true;
    }
  }
  return false;
}

bool QtFindBar::FieldKey(QKeyEvent& key, bool press) {
  // Down moves into the results, onto the first one.
  if (press && key.key() == Qt::Key_Down) {
    if (list_.Count() == 0) return true;
    list_.setFocus(Qt::OtherFocusReason);
    list_.setCurrentIndex(list_.model()->index(0, 0));
    return true;
  }
  int keyCode = KeyCodeOf(key.key());
  if (keyCode == 0 || key.isAutoRepeat()) return false;
  if (press) {
    if (onKeyDown) onKeyDown(keyCode, ShiftOf(key.modifiers()));
    return keyCode == 0;
  }
  if (onKeyUp) onKeyUp(keyCode, ShiftOf(key.modifiers()));
  return false;
}

// A key the field leaves is the bar's: it goes no further, to the controls around the list.
void QtFindBar::keyPressEvent(QKeyEvent* event) { event->accept(); }
void QtFindBar::keyReleaseEvent(QKeyEvent* event) { event->accept(); }

}  // namespace quillmere::qt
