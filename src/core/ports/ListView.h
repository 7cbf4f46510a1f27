// The large-icon list of templates.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/ports/Control.h"
#include "core/ports/ImageList.h"

namespace quillmere::platform {

// A whole listing of items, handed over at once and asked about row by row: a row's strings
// and picture are made only when the row is drawn or asked about. A row's answers never change.
class ItemSource {
 public:
  virtual ~ItemSource() = default;
  virtual std::size_t Size() const = 0;
  // The item's key, kept by the source for as long as it lives.
  virtual std::string_view Key(std::size_t row) const = 0;
  virtual std::string Text(std::size_t row) const = 0;
  // What the item's tooltip and its description to a screen reader say: the whole of what tells
  // it apart from others. This default is the text.
  virtual std::string Description(std::size_t row) const { return Text(row); }
  virtual std::string Tag(std::size_t row) const = 0;
  // The key of the item's icon in the image list the source fills (ImageList::AddFrom), and
  // the picture under it.
  virtual std::string IconKey(std::size_t row) const = 0;
  virtual PicturePtr Icon(std::size_t row) const = 0;
  // Whether the row's icon is an image list entry of its own (under the row's icon key) rather
  // than one the list held before.
  virtual bool HasOwnIcon(std::size_t row) const = 0;
};

// What the list says in place of items.
enum class ListNotice {
  kNone,
  kNoTemplates,  // the category shown has no templates
  kReading,      // the category's listing has not answered yet
};

class ListView : public Control {
 public:
  virtual int Count() const = 0;
  virtual void Clear() = 0;
  // Adds an item at the end. Raises "Key is not unique" for a key already in the list and
  // "Element not found" when the icon key is not in the bound image list, "Invalid picture"
  // when its picture is not one of this platform.
  virtual void Add(const std::string& key, const std::string& text, const std::string& iconKey) = 0;
  // Adds every item of items at the end, as Add and SetTag would one by one; the list asks for
  // an item's text, tag and icon only when it draws the item or is asked about it. Keys must be
  // unique within items and apart from the items already in the list.
  virtual void AddItems(std::shared_ptr<const ItemSource> items) = 0;
  // Raises "Element not found" for a key not in the list.
  virtual std::string Tag(const std::string& key) const = 0;
  virtual void SetTag(const std::string& key, const std::string& tag) = 0;
  // The key of the selected item, if one is selected.
  virtual std::optional<std::string> SelectedKey() const = 0;
  virtual void EnsureVisible(int index) = 0;
  // The image list the large icons come from; nullptr unbinds it. The list view keeps the
  // pointer, not a copy.
  virtual void SetIcons(const ImageList* icons) = 0;
  virtual const ImageList* Icons() const = 0;
  // Shown while the list has no items; kNone leaves it blank.
  virtual void SetNotice(ListNotice notice) = 0;
};

}  // namespace quillmere::platform
