#include "platform/qt/QtListView.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/qt/QtEvents.h"
#include "platform/qt/QtPicture.h"
#include "runtime/RuntimeError.h"

namespace quillmere::qt {

namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr int kTagRole = Qt::UserRole + 1;
constexpr int kIconKeyRole = Qt::UserRole + 2;
constexpr int kPictureSize = 102;

std::string KeyOf(const QListWidgetItem* item) {
  return item->data(kKeyRole).toString().toStdString();
}

}  // namespace

QtListView::QtListView(QWidget* parent) : QListWidget(parent), QtPlaced(this) {
  setViewMode(QListView::IconMode);
  setIconSize(QSize(kPictureSize, kPictureSize));
  // Room for the picture and two lines of caption; longer Chinese names wrap.
  setGridSize(QSize(kPictureSize + 36, kPictureSize + 46));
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
  clear();
}

QIcon QtListView::IconFor(const std::string& iconKey) const {
  if (icons_ == nullptr) throw errors::ElementNotFound(iconKey);
  return QIcon(static_cast<const QtPicture&>(*icons_->Item(iconKey)).Pixmap());
}

void QtListView::Add(const std::string& key, const std::string& text, const std::string& iconKey) {
  if (byKey_.contains(key)) throw errors::KeyNotUnique(key);
  const QIcon icon = IconFor(iconKey);
  auto* item = new QListWidgetItem(icon, QString::fromStdString(text));
  item->setData(kKeyRole, QString::fromStdString(key));
  item->setData(kIconKeyRole, QString::fromStdString(iconKey));
  item->setToolTip(QString::fromStdString(text));
  addItem(item);
  byKey_.emplace(key, item);
}

QListWidgetItem* QtListView::ItemWithKey(const std::string& key) const {
  const auto found = byKey_.find(key);
  if (found == byKey_.end()) throw errors::ElementNotFound(key);
  return found->second;
}

std::string QtListView::Tag(const std::string& key) const {
  return ItemWithKey(key)->data(kTagRole).toString().toStdString();
}

void QtListView::SetTag(const std::string& key, const std::string& tag) {
  ItemWithKey(key)->setData(kTagRole, QString::fromStdString(tag));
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
    each->setIcon(icons_ == nullptr ? QIcon()
                                    : IconFor(each->data(kIconKeyRole).toString().toStdString()));
  }
}

void QtListView::Pressed(QMouseEvent* event) {
  const QPointF at = event->position();
  if (onMouseDown) {
    onMouseDown(ButtonOf(event->button()), ShiftOf(event->modifiers()), ToTwips(at.x()),
                ToTwips(at.y()));
  }
  if (QListWidgetItem* hit = itemAt(at.toPoint()); hit != nullptr && onItemClick) {
    onItemClick(KeyOf(hit));
  }
}

void QtListView::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  Pressed(event);
}

void QtListView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is a press like any other.
  QListWidget::mouseDoubleClickEvent(event);
  Pressed(event);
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
  if (onKeyDown) onKeyDown(KeyCodeOf(event->key()), ShiftOf(event->modifiers()));
}

void QtListView::keyReleaseEvent(QKeyEvent* event) {
  QListWidget::keyReleaseEvent(event);
  // Held keys repeat their press, not their release.
  if (event->isAutoRepeat()) return;
  if (onKeyUp) onKeyUp(KeyCodeOf(event->key()), ShiftOf(event->modifiers()));
}

}  // namespace quillmere::qt
