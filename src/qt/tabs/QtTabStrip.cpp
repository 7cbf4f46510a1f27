/*
 * A focusable picture box that keeps the tabs as the program lays them out and draws a dotted
 * focus mark inside the active one. Keys go to onKeyDown. ShowTabs and gaining focus send
 * assistive technologies selection and focus events for the active tab, and notifiedActive_ keeps
 * selection events to real changes of the active tab.
 */
#include "qt/tabs/QtTabStrip.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

#include "qt/controls/QtEvents.h"
#include "qt/controls/Twips.h"
#include "qt/tabs/QtTabStripAccessible.h"

namespace quillmere::qt {

QtTabStrip::QtTabStrip(QWidget* parent, Colour backColor, Colour foreColor)
    : QtPictureBox(parent, backColor, foreColor) {
  // The accessibility factory must be in place before any interface for this strip is asked for;
  // calls after the first do nothing.
  InstallTabStripAccessible();
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QCoreApplication::translate("QtTabStrip", "Applications"));
}

int QtTabStrip::ActiveIndex() const {
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    if (tabs_[i].active) return static_cast<int>(i);
  }
  // No active tab gives -1, which PixelRect turns into an empty rectangle.
  return -1;
}

QRect QtTabStrip::PixelRect(int index) const {
  if (index < 0 || index >= static_cast<int>(tabs_.size())) return {};
  const QRectF& twips = tabs_[static_cast<std::size_t>(index)].twips;
  // Each corner is turned from twips to pixels on its own, and the rectangle is rebuilt from the
  // two corners.
  return QRect(
      QPoint(ToPixels(static_cast<float>(twips.left())), ToPixels(static_cast<float>(twips.top()))),
      QPoint(ToPixels(static_cast<float>(twips.right())),
             ToPixels(static_cast<float>(twips.bottom()))));
}

void QtTabStrip::ShowTabs(const std::vector<platform::TabFace>& tabs) {
  tabs_.clear();
  for (const platform::TabFace& tab : tabs) {
    tabs_.push_back({QString::fromStdString(tab.label),
                     QRectF(QPointF(tab.x1, tab.y1), QPointF(tab.x2, tab.y2)), tab.active});
  }
  update();
  const int active = ActiveIndex();
  // Laying out the same active tab again announces nothing.
  if (active == notifiedActive_) return;
  notifiedActive_ = active;
  if (!QAccessible::isActive() || active < 0) return;
  QAccessibleEvent selected(this, QAccessible::Selection);
  selected.setChild(active);
  QAccessible::updateAccessibility(&selected);
  // The selected tab is also the focused one, so the focus event follows it, but only while the
  // strip has the focus.
  NotifyFocus();
}

void QtTabStrip::NotifyFocus() {
  const int active = ActiveIndex();
  if (!hasFocus() || active < 0 || !QAccessible::isActive()) return;
  QAccessibleEvent focus(this, QAccessible::Focus);
  focus.setChild(active);
  QAccessible::updateAccessibility(&focus);
}

void QtTabStrip::paintEvent(QPaintEvent* event) {
  QtPictureBox::paintEvent(event);
  if (!hasFocus()) return;
  // The focus mark: a dotted frame just inside the active tab, which is the focused one.
  const QRect tab = PixelRect(ActiveIndex());
  // When no tab is active, or the active tab has no area, no mark is drawn.
  if (tab.isEmpty()) return;
  QPainter painter(this);
  QPen pen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
  painter.setPen(pen);
  painter.drawRect(tab.adjusted(3, 3, -4, -3));
}

void QtTabStrip::keyPressEvent(QKeyEvent* event) {
  int keyCode = KeyCodeOf(event->key());
  // A key with no code, or no handler to take it, goes straight to the base class.
  if (keyCode == 0 || !onKeyDown) {
    QtPictureBox::keyPressEvent(event);
    return;
  }
  onKeyDown(keyCode, ShiftOf(event->modifiers()));
  // onKeyDown sets keyCode to 0 when the program took the key; the event then ends here, otherwise
  // the base class handles it as well.
  if (keyCode == 0) {
    event->accept();
    return;
  }
  QtPictureBox::keyPressEvent(event);
}

void QtTabStrip::focusInEvent(QFocusEvent* event) {
  QtPictureBox::focusInEvent(event);
  update();
  NotifyFocus();
}

void QtTabStrip::focusOutEvent(QFocusEvent* event) {
  QtPictureBox::focusOutEvent(event);
  update();
}

}  // namespace quillmere::qt
