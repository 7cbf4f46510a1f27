#include "qt/list/QtListView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <stdexcept>

#include "core/runtime/RuntimeError.h"
#include "qt/controls/QtEvents.h"
#include "qt/images/PictureIcon.h"
#include "qt/images/QtPicture.h"
#include "qt/images/QtPictureLoader.h"
#include "qt/images/QtPreview.h"
#include "qt/list/TemplateDelegate.h"
#include "qt/list/TemplateModel.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quillmere::qt {

namespace {

constexpr int kPicture = QtPictureLoader::kPictureSize;
// A list this long leaves enough freed memory behind to be worth handing back to the system.
constexpr std::size_t kLargeList = 2000;

// The icon of a preview decoded as image: the picture, or where it is none the picture the
// program gave for that case.
QIcon IconOfPreview(const QtPreview& preview, const QImage& image) {
  if (!image.isNull()) return PictureIcon(QPixmap::fromImage(image));
  const auto* fallback = dynamic_cast<const QtPicture*>(preview.Fallback().get());
  return fallback != nullptr ? QIcon(fallback->Pixmap()) : QIcon();
}

}  // namespace

QtListView::QtListView(QWidget* parent)
    : QListView(parent),
      QtPlaced(this),
      model_(new TemplateModel(*this)),
      loader_(std::make_unique<PreviewLoader>(
          *this, [this](const platform::PicturePtr& preview, std::size_t row, const QImage& image) {
            PreviewRead(preview, row, image);
          })) {
  setModel(model_);
  setItemDelegate(new TemplateDelegate(this));
  setViewMode(QListView::IconMode);
  setIconSize(QSize(kPicture, kPicture));
  // Room for the picture and two lines of caption; longer Chinese names wrap.
  setGridSize(kTemplateGrid);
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

QtListView::~QtListView() {
  loader_.reset();
  setModel(nullptr);
}

int QtListView::Count() const { return static_cast<int>(Listed() + rows_.size()); }

void QtListView::Clear() {
  const bool large = static_cast<std::size_t>(Count()) >= kLargeList;
  model_->Reset();
  showPending_ = false;
  // Swapped with empty ones, so the memory of a large list is given back, not kept for reuse.
  listed_.reset();
  std::vector<Row>().swap(rows_);
  byKey_.Clear();
  keysIndexed_ = 0;
  tagFolder_.clear();
  decoded_.Clear();
  // The reads of the items gone that are not begun are dropped, and what those under way give
  // goes nowhere; one stuck on a file server that stopped answering holds its thread a second
  // at most against the reads of the next items.
  loader_->Cancel();
  if (large) {
    // The view's own layout of every item keeps its size when emptied; made afresh, it does
    // not. The properties set here are kept.
    setViewMode(QListView::ListMode);
    setViewMode(QListView::IconMode);
  }
  viewport()->update();
#if defined(__GLIBC__)
  // The pictures of the items go when the program empties its image list, just after this;
  // the freed pages are handed back to the system once that has happened.
  if (large) QTimer::singleShot(0, this, [] { malloc_trim(0); });
#else
  (void)large;
#endif
}

void QtListView::Add(const std::string& key, const std::string& text, const std::string& iconKey) {
  if (icons_ == nullptr) throw errors::ElementNotFound(iconKey);
  Row row;
  row.picture = icons_->Item(iconKey);
  // Only the pictures this platform makes can be drawn (a preview is decoded when drawn); any
  // other is an invalid picture, found here rather than left blank when the list is painted.
  if (row.picture && dynamic_cast<const QtPreview*>(row.picture.get()) == nullptr) {
    Drawable(*row.picture, iconKey);
  }
  if (key.compare(0, text.size(), text) == 0) {
    row.captionLength = static_cast<int>(text.size());
  } else {
    row.caption = std::make_unique<std::string>(text);
  }
  row.key = key;
  IndexKeys();
  rows_.push_back(std::move(row));
  if (byKey_.Add(Listed() + rows_.size() - 1, [this](std::size_t at) { return KeyAt(at); })) {
    rows_.pop_back();
    throw errors::KeyNotUnique(key);
  }
  keysIndexed_ = static_cast<std::size_t>(Count());
  // The view hears of new items in one batch, when the window next looks at them.
  if (!showPending_) {
    showPending_ = true;
    QMetaObject::invokeMethod(
        this, [this] { ShowAdded(); }, Qt::QueuedConnection);
  }
}

void QtListView::AddItems(std::shared_ptr<const platform::ItemSource> items) {
  if (Count() > 0) {
    // Added after other items: made one by one.
    for (std::size_t row = 0; row < items->Size(); ++row) {
      const std::string key(items->Key(row));
      Add(key, items->Text(row), items->IconKey(row));
      SetTag(key, items->Tag(row));
    }
    return;
  }
  listed_ = std::move(items);
  if (!showPending_ && listed_->Size() > 0) {
    showPending_ = true;
    QMetaObject::invokeMethod(
        this, [this] { ShowAdded(); }, Qt::QueuedConnection);
  }
}

std::string_view QtListView::KeyAt(std::size_t row) const {
  return row < Listed() ? listed_->Key(row) : std::string_view(Added(row).key);
}

void QtListView::IndexKeys() const {
  // A listing's keys are unique; the first of equal ones is found.
  const auto count = static_cast<std::size_t>(Count());
  for (; keysIndexed_ < count; ++keysIndexed_) {
    byKey_.Add(keysIndexed_, [this](std::size_t at) { return KeyAt(at); });
  }
}

void QtListView::ShowAdded() {
  if (!showPending_) return;
  showPending_ = false;
  model_->Show(Count());
#if defined(__GLIBC__)
  // Filling a large list freed as much as it kept (the folder's listing, its index); that is
  // handed back to the system once the list is on the screen.
  if (static_cast<std::size_t>(Count()) >= kLargeList)
    QTimer::singleShot(200, this, [] { malloc_trim(0); });
#endif
}

int QtListView::RowWithKey(const std::string& key) const {
  // A fill sets the tag of the item it has just added: found without a look-up.
  if (!rows_.empty() && rows_.back().key == key) return Count() - 1;
  IndexKeys();
  const auto found = byKey_.Find(key, [this](std::size_t at) { return KeyAt(at); });
  if (!found) throw errors::ElementNotFound(key);
  return static_cast<int>(*found);
}

std::string QtListView::CaptionAt(std::size_t row) const {
  if (row < Listed()) return listed_->Text(row);
  const Row& added = Added(row);
  return added.caption ? *added.caption
                       : added.key.substr(0, static_cast<std::size_t>(added.captionLength));
}

std::string QtListView::DescriptionAt(std::size_t row) const {
  return row < Listed() ? listed_->Description(row) : CaptionAt(row);
}

std::string QtListView::Tag(const std::string& key) const {
  const auto at = static_cast<std::size_t>(RowWithKey(key));
  if (at < Listed()) return listed_->Tag(at);
  const Row& row = Added(at);
  if (row.tagInFolder) return tagFolder_ + key;
  return row.tag ? *row.tag : std::string();
}

void QtListView::SetTag(const std::string& key, const std::string& tag) {
  const auto at = static_cast<std::size_t>(RowWithKey(key));
  if (at < Listed()) throw errors::ElementNotFound(key);  // a listing's tags are its own
  Row& row = rows_[at - Listed()];
  const bool endsWithKey =
      tag.size() >= key.size() && tag.compare(tag.size() - key.size(), key.size(), key) == 0;
  if (endsWithKey && tagFolder_.empty() && rows_.size() == 1) {
    tagFolder_ = tag.substr(0, tag.size() - key.size());
  }
  if (endsWithKey && !tagFolder_.empty() && tag.size() == tagFolder_.size() + key.size() &&
      tag.compare(0, tagFolder_.size(), tagFolder_) == 0) {
    row.tagInFolder = true;
    row.tag.reset();
  } else {
    row.tagInFolder = false;
    row.tag = std::make_unique<std::string>(tag);
  }
}

QString QtListView::Caption(int row) const {
  if (row < 0 || row >= Count()) throw std::out_of_range("row");
  return QString::fromStdString(CaptionAt(static_cast<std::size_t>(row)));
}

platform::PicturePtr QtListView::PictureOf(int row) const {
  if (row < 0 || row >= Count()) throw std::out_of_range("row");
  const auto at = static_cast<std::size_t>(row);
  return at < Listed() ? listed_->Icon(at) : Added(at).picture;
}

QRect QtListView::ItemRect(int row) {
  ShowAdded();
  return visualRect(model_->index(row));
}

std::optional<std::string> QtListView::SelectedKey() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  if (selected.isEmpty()) return std::nullopt;
  return std::string(KeyAt(static_cast<std::size_t>(selected.first().row())));
}

void QtListView::EnsureVisible(int index) {
  ShowAdded();
  const QModelIndex target = model_->index(index);
  if (target.isValid()) scrollTo(target);
}

void QtListView::SetNotice(platform::ListNotice notice) {
  notice_ = notice;
  // What the list says in place of items is what a screen reader hears of it.
  setAccessibleDescription(NoticeText());
  viewport()->update();
}

QString QtListView::NoticeText() const {
  switch (notice_) {
    case platform::ListNotice::kNone:
      return {};
    case platform::ListNotice::kNoTemplates:
      return QCoreApplication::translate("QtListView", "This category has no templates.");
    case platform::ListNotice::kReading:
      return QCoreApplication::translate("QtListView", "Reading…");
  }
  return {};
}

void QtListView::SetIcons(const platform::ImageList* icons) {
  icons_ = icons;
  viewport()->update();
}

QIcon QtListView::IconOf(std::size_t row) const {
  if (icons_ == nullptr) return {};
  const platform::PicturePtr shown = row < Listed() ? listed_->Icon(row) : Added(row).picture;
  if (!shown) return {};
  const platform::Picture* picture = shown.get();
  if (const QIcon* kept = decoded_.Find(picture)) return *kept;

  if (dynamic_cast<const QtPreview*>(picture) != nullptr) {
    loader_->Want(shown, row);
    return {};
  }
  QIcon icon;
  if (const auto* builtIn = dynamic_cast<const QtPicture*>(picture)) {
    icon = QIcon(builtIn->Pixmap());
  }
  decoded_.Keep(shown, icon);
  return icon;
}

void QtListView::PreviewRead(const platform::PicturePtr& preview, std::size_t row,
                             const QImage& image) {
  decoded_.Keep(preview, IconOfPreview(static_cast<const QtPreview&>(*preview), image));
  viewport()->update(visualRect(model_->index(static_cast<int>(row))));
}

void QtListView::resizeEvent(QResizeEvent* event) {
  QListView::resizeEvent(event);
  // The pictures on the screen and a screen's worth around them.
  const QSize area = viewport()->size();
  const int columns = std::max(1, area.width() / kTemplateGrid.width() + 1);
  const int rows = std::max(1, area.height() / kTemplateGrid.height() + 2);
  decoded_.SetLimit(std::max(64, 2 * columns * rows));
}

void QtListView::DropHiddenReads() {
  if (loader_->Waiting() == 0) return;
  const QRect screen = viewport()->rect();
  // Drawn again, such an item asks for its preview again.
  loader_->DropHidden([&](std::size_t row) {
    return !visualRect(model_->index(static_cast<int>(row))).intersects(screen);
  });
}

void QtListView::paintEvent(QPaintEvent* event) {
  QListView::paintEvent(event);
  DropHiddenReads();
  if (notice_ == platform::ListNotice::kNone) return;
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                   NoticeText());
}

void QtListView::mousePressEvent(QMouseEvent* event) { Press(event, onItemClick); }

void QtListView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click (as the desktop's interval and distance make one) is a
  // press, and its item is told as the double click's.
  Press(event, onItemDblClick);
}

void QtListView::Press(QMouseEvent* event, const std::function<void(const std::string&)>& onItem) {
  QListView::mousePressEvent(event);
  const QPointF at = event->position();
  if (onMouseDown) {
    onMouseDown(ButtonOf(event->button()), ShiftOf(event->modifiers()), ToTwips(at.x()),
                ToTwips(at.y()));
  }
  const QModelIndex hit = indexAt(at.toPoint());
  if (hit.isValid() && onItem) onItem(std::string(KeyAt(static_cast<std::size_t>(hit.row()))));
}

void QtListView::mouseReleaseEvent(QMouseEvent* event) {
  QListView::mouseReleaseEvent(event);
  if (onMouseUp) {
    onMouseUp(ButtonOf(event->button()), ShiftOf(event->modifiers()),
              ToTwips(event->position().x()), ToTwips(event->position().y()));
  }
}

void QtListView::keyPressEvent(QKeyEvent* event) {
  QListView::keyPressEvent(event);
  pressed_.insert(event->key());
  if (onKeyDown) onKeyDown(KeyCodeOf(event->key()), ShiftOf(event->modifiers()));
}

void QtListView::keyReleaseEvent(QKeyEvent* event) {
  QListView::keyReleaseEvent(event);
  // Held keys repeat their press, not their release.
  if (event->isAutoRepeat() || !pressed_.remove(event->key())) return;
  if (onKeyUp) onKeyUp(KeyCodeOf(event->key()), ShiftOf(event->modifiers()));
}

void QtListView::focusOutEvent(QFocusEvent* event) {
  QListView::focusOutEvent(event);
  pressed_.clear();
}

}  // namespace quillmere::qt
