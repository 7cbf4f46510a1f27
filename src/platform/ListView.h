// The large-icon list of templates.
#pragma once

#include <optional>
#include <string>

#include "platform/Control.h"

namespace quillmere::platform {

class ImageList;

class ListView : public Control {
 public:
  virtual int Count() const = 0;
  virtual void Clear() = 0;
  // Adds an item at the end. Raises "Key is not unique" for a key already in the list and
  // "Element not found" when the icon key is not in the bound image list, "Invalid picture"
  // when its picture is not one of this platform.
  virtual void Add(const std::string& key, const std::string& text, const std::string& iconKey) = 0;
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
};

}  // namespace quillmere::platform
