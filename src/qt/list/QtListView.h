// The template list: a large-icon view whose items carry a key, a caption, an icon key into the
// bound image list, and a tag. Items handed over as a whole listing are asked for their strings
// and picture only when drawn or asked about; a preview is decoded only when it is drawn, and
// only the decoded pictures near the screen are kept, so a folder of 100,000 templates costs
// what the screen shows.
#pragma once

#include <QIcon>
#include <QListView>
#include <QSet>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ports/ImageList.h"
#include "core/ports/ListView.h"
#include "core/runtime/KeyIndex.h"
#include "qt/controls/QtPlaced.h"
#include "qt/list/DecodedPictures.h"
#include "qt/list/PreviewLoader.h"

namespace quillmere::qt {

class TemplateModel;

class QtListView : public QListView, public QtPlaced<platform::ListView> {
 public:
  explicit QtListView(QWidget* parent);
  ~QtListView() override;

  int Count() const override;
  void Clear() override;
  void Add(const std::string& key, const std::string& text, const std::string& iconKey) override;
  void AddItems(std::shared_ptr<const platform::ItemSource> items) override;
  std::string Tag(const std::string& key) const override;
  void SetTag(const std::string& key, const std::string& tag) override;
  std::optional<std::string> SelectedKey() const override;
  void EnsureVisible(int index) override;
  // Items keep the pictures they were added with; unbound, they are drawn without one.
  void SetIcons(const platform::ImageList* icons) override;
  const platform::ImageList* Icons() const override { return icons_; }
  void SetNotice(platform::ListNotice notice) override;
  // The line the list shows in place of items, in the user's language; empty for none.
  QString NoticeText() const;

  // What an item shows, by position, and where it stands on the screen.
  QString Caption(int row) const;
  platform::PicturePtr PictureOf(int row) const;
  QRect ItemRect(int row);
  int RowWithKey(const std::string& key) const;
  // How many decoded pictures the list keeps, at most and now.
  int DecodedLimit() const { return decoded_.Limit(); }
  int DecodedCount() const { return decoded_.Count(); }
  // How many previews are still to be read, and how many of those wait for a reader.
  int PreviewsPending() const { return static_cast<int>(loader_->Pending()); }
  int PreviewsWaiting() const { return static_cast<int>(loader_->Waiting()); }

  // The list's events, in the order the program relies on: a press, then the item click when
  // the press hit an item, then the release.
  std::function<void(int button, int shift, float x, float y)> onMouseDown;
  std::function<void(const std::string& key)> onItemClick;
  // In place of the item click, for the second press of a double click.
  std::function<void(const std::string& key)> onItemDblClick;
  std::function<void(int button, int shift, float x, float y)> onMouseUp;
  std::function<void(int keyCode, int shift)> onKeyDown;
  std::function<void(int keyCode, int shift)> onKeyUp;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class TemplateModel;

  // One template: its caption and tag are kept as a part of its key and of the folder that all
  // tags share where they are (as they are in a category), so a large list holds little more
  // than its names.
  struct Row {
    std::string key;
    platform::PicturePtr picture;
    int captionLength = -1;  // the caption is the key's first characters, or else:
    std::unique_ptr<std::string> caption;
    bool tagInFolder = false;  // the tag is tagFolder_ followed by the key, or else:
    std::unique_ptr<std::string> tag;
  };

  // A press, and the item it hit told to onItem.
  void Press(QMouseEvent* event, const std::function<void(const std::string&)>& onItem);

  // The items handed over as a listing come first, then those added one by one.
  std::size_t Listed() const { return listed_ ? listed_->Size() : 0; }
  const Row& Added(std::size_t row) const { return rows_[row - Listed()]; }
  std::string_view KeyAt(std::size_t row) const;
  std::string CaptionAt(std::size_t row) const;
  std::string DescriptionAt(std::size_t row) const;
  void IndexKeys() const;
  // The icon an item is drawn with. A preview not among those kept is read off the window's
  // thread; until it is in, its item shows its caption alone: an empty square, rather than the
  // application's picture replaced a moment later.
  QIcon IconOf(std::size_t row) const;
  // Drops the reads not yet begun whose items are off the screen now.
  void DropHiddenReads();
  void PreviewRead(const platform::PicturePtr& preview, std::size_t row, const QImage& image);
  // Tells the view about the items added since it last looked.
  void ShowAdded();

  TemplateModel* model_;
  std::shared_ptr<const platform::ItemSource> listed_;
  std::vector<Row> rows_;
  // Every item's key, indexed when one is first looked up.
  mutable KeyIndex<> byKey_;
  mutable std::size_t keysIndexed_ = 0;
  std::string tagFolder_;
  const platform::ImageList* icons_ = nullptr;
  platform::ListNotice notice_ = platform::ListNotice::kNone;
  bool showPending_ = false;
  // The keys whose press the list received, with the focus kept since: only their release is
  // one of the list's (the Enter that closes a message box is released over the list).
  QSet<int> pressed_;

  mutable DecodedPictures decoded_;
  std::unique_ptr<PreviewLoader> loader_;
};

}  // namespace quillmere::qt
