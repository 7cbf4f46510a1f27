/*
 * Implements the template list on a QListWidget in icon mode. byKey_ maps each key to its widget
 * item, and each item stores its key, tag and icon key as raw bytes in data roles. An item's icon
 * is looked up in the bound image list when it is added, and again for every item when SetIcons
 * binds another list. Mouse and key events get Qt's own handling first, then go to whichever
 * program handlers are set.
 */
#include "platform/qt/QtListView.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/qt/QtEvents.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/QtPictureLoader.h"
#include "runtime/RuntimeError.h"

namespace quillmere::qt {

namespace {

// These roles start at Qt::UserRole, so they never collide with the caption and icon Qt keeps in
// its own roles.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kTagRole = Qt::UserRole + 1;
// The icon key is kept so that SetIcons can fetch each item's picture again from a new list.
constexpr int kIconKeyRole = Qt::UserRole + 2;

// Keys and tags are kept as the bytes the program gave: a file name that is not valid UTF-8
// must come back unchanged, or the item could not be found or opened.
QByteArray Bytes(const std::string& text) { return QByteArray::fromStdString(text); }
std::string Text(const QVariant& bytes) { return bytes.toByteArray().toStdString(); }
std::string KeyOf(const QListWidgetItem* item) { return Text(item->data(kKeyRole)); }

}  // namespace

QtListView::QtListView(QWidget* parent) : QListWidget(parent), QtPlaced(this) {
  setViewMode(QListView::IconMode);
  constexpr int kPicture = QtPictureLoader::kPictureSize;
  setIconSize(QSize(kPicture, kPicture));
  // Room for the picture and two lines of caption; longer Chinese names wrap.
  setGridSize(QSize(kPicture + 36, kPicture + 46));
  setWordWrap(true);
  setTextElideMode(Qt::ElideRight);
  setMovement(QListView::Static);
  setResizeMode(QListView::Adjust);
  setUniformItemSizes(true);
  setLayoutMode(QListView::Batched);
  setBatchSize(500);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragEnabled(false);
  setFrameShape(QFrame::NoFrame);
}

void QtListView::Clear() {
  byKey_.clear();
  // Both must be cleared: clear() deletes the items, and the map would otherwise keep pointers to
  // them.
  clear();
}

QIcon QtListView::IconFor(const std::string& iconKey) const {
  if (icons_ == nullptr) throw errors::ElementNotFound(iconKey);
  return QIcon(static_cast<const QtPicture&>(*icons_->Item(iconKey)).Pixmap());
}

void QtListView::Add(const std::string& key, const std::string& text, const std::string& iconKey) {
  // Both checks run before the item is made, so a refused Add leaves the list and the map
  // unchanged.
  if (byKey_.contains(key)) throw errors::KeyNotUnique(key);
  const QIcon icon = IconFor(iconKey);
  auto* item = new QListWidgetItem(icon, QString::fromStdString(text));
  item->setData(kKeyRole, Bytes(key));
  item->setData(kIconKeyRole, Bytes(iconKey));
  item->setToolTip(QString::fromStdString(text));
  // The widget takes ownership of the item; byKey_ only points at it.
  addItem(item);
  byKey_.emplace(key, item);
}

QListWidgetItem* QtListView::ItemWithKey(const std::string& key) const {
  const auto found = byKey_.find(key);
  if (found == byKey_.end()) throw errors::ElementNotFound(key);
  return found->second;
}

std::string QtListView::Tag(const std::string& key) const {
  // An item whose tag was never set has no data in that role, which reads back as an empty string.
  return Text(ItemWithKey(key)->data(kTagRole));
}

void QtListView::SetTag(const std::string& key, const std::string& tag) {
  ItemWithKey(key)->setData(kTagRole, Bytes(tag));
}

std::optional<std::string> QtListView::SelectedKey() const {
  const auto selected = selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  return KeyOf(selected.first());
}

void QtListView::EnsureVisible(int index) {
  if (QListWidgetItem* target = item(index)) scrollToItem(target);
}

void QtListView::SetIcons(const platform::ImageList* icons) {
  icons_ = icons;
  for (int i = 0; i < count(); ++i) {
    QListWidgetItem* each = item(i);
    // If the new list lacks an item's icon key, this raises just as Add does.
    each->setIcon(icons_ == nullptr ? QIcon() : IconFor(Text(each->data(kIconKeyRole))));
  }
}

void QtListView::Pressed(QMouseEvent* event) {
  const QPointF at = event->position();
  if (onMouseDown) {
    onMouseDown(ButtonOf(event->button()), ShiftOf(event->modifiers()), ToTwips(at.x()),
                ToTwips(at.y()));
  }
  // The click is reported after onMouseDown, and only when the press landed on an item.
  if (QListWidgetItem* hit = itemAt(at.toPoint()); hit != nullptr && onItemClick) {
    onItemClick(KeyOf(hit));
  }
}

void QtListView::mousePressEvent(QMouseEvent* event) {
  // Qt handles the press first, so the selection already reflects it when the program's handlers
  // run.
  QListWidget::mousePressEvent(event);
  Pressed(event);
}

void QtListView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is a press like any other.
  mousePressEvent(event);
}

void QtListView::mouseReleaseEvent(QMouseEvent* event) {
  QListWidget::mouseReleaseEvent(event);
  if (onMouseUp) {
    onMouseUp(ButtonOf(event->button()), ShiftOf(event->modifiers()),
              ToTwips(event->position().x()), ToTwips(event->position().y()));
  }
}

void QtListView::keyPressEvent(QKeyEvent* event) {
  QListWidget::keyPressEvent(event);
  // Keys that KeyCodeOf does not map still reach the handler, with code 0.
  if (onKeyDown) onKeyDown(KeyCodeOf(event->key()), ShiftOf(event->modifiers()));
}

void QtListView::keyReleaseEvent(QKeyEvent* event) {
  QListWidget::keyReleaseEvent(event);
  // Held keys repeat their press, not their release.
  if (event->isAutoRepeat()) return;
  if (onKeyUp) onKeyUp(KeyCodeOf(event->key()), ShiftOf(event->modifiers()));
}

}  // namespace quillmere::qt
