// The template list: a large-icon view whose items carry a key, a caption, an icon key into the
// bound image list, and a tag.
#pragma once

#include <QListWidget>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/ImageList.h"
#include "platform/ListView.h"
#include "platform/qt/QtPlaced.h"

namespace quillmere::qt {

class QtListView : public QListWidget, public QtPlaced<platform::ListView> {
 public:
  explicit QtListView(QWidget* parent);

  int Count() const override { return count(); }
  void Clear() override;
  void Add(const std::string& key, const std::string& text, const std::string& iconKey) override;
  std::string Tag(const std::string& key) const override;
  void SetTag(const std::string& key, const std::string& tag) override;
  std::optional<std::string> SelectedKey() const override;
  void EnsureVisible(int index) override;
  void SetIcons(const platform::ImageList* icons) override;
  const platform::ImageList* Icons() const override { return icons_; }

  QListWidgetItem* ItemWithKey(const std::string& key) const;

  // The list's events, in the order the program relies on: a press, then the item click when
  // the press hit an item, then the release.
  std::function<void(int button, int shift, float x, float y)> onMouseDown;
  std::function<void(const std::string& key)> onItemClick;
  std::function<void(int button, int shift, float x, float y)> onMouseUp;
  std::function<void(int keyCode, int shift)> onKeyDown;
  std::function<void(int keyCode, int shift)> onKeyUp;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  QIcon IconFor(const std::string& iconKey) const;
  void Pressed(QMouseEvent* event);

  const platform::ImageList* icons_ = nullptr;
  std::unordered_map<std::string, QListWidgetItem*> byKey_;
};

}  // namespace quillmere::qt
