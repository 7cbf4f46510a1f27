/*
 * Registers a factory that gives each QtTabStrip a page-tab-list interface. Its children are
 * QtTabAccessible objects, one per painted tab, each made the first time it is asked for and kept
 * in Qt's registry by id. A tab's interface holds only the strip, through a QPointer, and its
 * index, and it reads its name, rectangle and state from the strip on every call. It is therefore
 * invalid once the strip or that tab is gone. Pressing a tab calls the strip's onPressTab.
 */
#include "qt/tabs/QtTabStripAccessible.h"

#include <QCoreApplication>
#include <QWidget>

#include "qt/tabs/QtTabStrip.h"

namespace quillmere::qt {

namespace {

// Asked for every object that assistive technologies meet, some of them half made or half
// gone: only the class name is safe to look at first.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className != QLatin1String(QtTabStrip::staticMetaObject.className())) return nullptr;
  return new QtTabStripAccessible(static_cast<QtTabStrip*>(object));
}

}  // namespace

void InstallTabStripAccessible() {
  // A function-local static is initialised only once, so the factory is installed on the first
  // call alone.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

QtTabStripAccessible::QtTabStripAccessible(QtTabStrip* strip)
    : QAccessibleWidget(strip, QAccessible::PageTabList) {}

QtTabStripAccessible::~QtTabStripAccessible() {
  // The tab interfaces live in Qt's registry and are removed together with the strip's interface.
  for (const QAccessible::Id id : std::as_const(tabs_)) QAccessible::deleteAccessibleInterface(id);
}

QtTabStrip* QtTabStripAccessible::Strip() const { return static_cast<QtTabStrip*>(widget()); }

int QtTabStripAccessible::childCount() const { return static_cast<int>(Strip()->Tabs().size()); }

QAccessibleInterface* QtTabStripAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  // value() gives 0 when no interface has been made yet for this index.
  if (const QAccessible::Id id = tabs_.value(index)) return QAccessible::accessibleInterface(id);
  auto* tab = new QtTabAccessible(Strip(), index);
  // The registry owns the new interface; its id is kept for later calls, for indexOfChild and for
  // the destructor.
  tabs_.insert(index, QAccessible::registerAccessibleInterface(tab));
  return tab;
}

int QtTabStripAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
  for (auto each = tabs_.cbegin(); each != tabs_.cend(); ++each) {
    if (each.value() == id) return each.key();
  }
  return -1;
}

QAccessibleInterface* QtTabStripAccessible::childAt(int x, int y) const {
  // Qt passes the point in screen coordinates, while the tab rectangles are in pixels of the
  // strip.
  const QPoint at = Strip()->mapFromGlobal(QPoint(x, y));
  for (int i = 0; i < childCount(); ++i) {
    if (Strip()->PixelRect(i).contains(at)) return child(i);
  }
  return nullptr;
}

QAccessibleInterface* QtTabStripAccessible::focusChild() const {
  // With no active tab, ActiveIndex gives -1, which child's range check turns into null.
  return Strip()->hasFocus() ? child(Strip()->ActiveIndex()) : nullptr;
}

QString QtTabStripAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return Strip()->accessibleName();
  return QAccessibleWidget::text(t);
}

QtTabAccessible::QtTabAccessible(QtTabStrip* strip, int index) : strip_(strip), index_(index) {}

bool QtTabAccessible::isValid() const {
  // An interface can outlive its tab: after ShowTabs leaves three tabs, the one made for index 3
  // is invalid.
  return strip_ && index_ < static_cast<int>(strip_->Tabs().size());
}

QWindow* QtTabAccessible::window() const {
  return strip_ ? strip_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* QtTabAccessible::parent() const {
  return strip_ ? QAccessible::queryAccessibleInterface(strip_.data()) : nullptr;
}

QString QtTabAccessible::text(QAccessible::Text t) const {
  if (!isValid() || t != QAccessible::Name) return {};
  return strip_->Tabs()[static_cast<std::size_t>(index_)].name;
}

QRect QtTabAccessible::rect() const {
  if (!isValid()) return {};
  const QRect local = strip_->PixelRect(index_);
  // The rectangle is moved to screen coordinates by mapping its top-left corner; its size stays
  // the same.
  return QRect(strip_->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State QtTabAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  const bool active = strip_->ActiveIndex() == index_;
  state.focusable = true;
  state.selectable = true;
  state.selected = active;
  state.focused = active && strip_->hasFocus();
  // A tab pushed off the left edge of a narrow strip cannot be seen.
  state.offscreen = !strip_->rect().intersects(strip_->PixelRect(index_));
  state.invisible = !strip_->isVisible();
  return state;
}

void* QtTabAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The press action is the only extra interface offered.
  return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                              : nullptr;
}

QStringList QtTabAccessible::actionNames() const { return {pressAction()}; }

void QtTabAccessible::doAction(const QString& actionName) {
  // The press reaches the program only while the tab still exists and a handler is set.
  if (actionName == pressAction() && isValid() && strip_->onPressTab) {
    strip_->onPressTab(index_);
  }
}

}  // namespace quillmere::qt
