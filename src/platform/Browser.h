// The embedded browser of the category pane and the document it shows.
#pragma once

#include <optional>
#include <string>

#include "platform/Control.h"

namespace quillmere::platform {

// The element a click on the category table occurred on.
struct ClickedElement {
  std::string id;
  std::string innerText;
};

// The page's document. Each operation raises "Object variable not set" (91) when the body or
// the element it needs is missing; the error's detail names it.
class Document {
 public:
  virtual ~Document() = default;
  virtual void SetBodyStyle(const std::string& property, const std::string& value) = 0;
  // The upper-case tag name of the element with this id, or nothing when there is none.
  virtual std::optional<std::string> TagNameOf(const std::string& id) = 0;
  // Replaces the element with this id, and all it contains, by the parsed markup.
  virtual void SetOuterHTML(const std::string& id, const std::string& markup) = 0;
  virtual void SetValue(const std::string& id, const std::string& value) = 0;
};

class Browser : public Control {
 public:
  // Starts loading the page at this path and returns at once; the page-loaded handler runs when
  // the load has finished, failed or been stopped.
  virtual void Navigate2(const std::string& path) = 0;
  // The document of the last finished load, or nullptr when that load failed or none finished.
  virtual Document* GetDocument() = 0;
};

}  // namespace quillmere::platform
