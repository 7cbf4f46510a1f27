// The embedded browser of the category pane and the document it shows.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ports/Control.h"
#include "core/runtime/RuntimeError.h"

namespace quillmere::platform {

// The id of the category table in the page: each display replaces the element of this id, and
// clicks count only inside it.
inline constexpr const char* kCategoryTableId = "ItemClick";

// The element a click on the category table occurred on.
struct ClickedElement {
  ClickedElement(std::string id, std::string innerText, std::optional<int> table = std::nullopt)
      : id(std::move(id)), innerText(std::move(innerText)), table(table) {}

  std::string id;
  std::string innerText;
  // The table the click was made on, by how many tables the program had written into the
  // browser's documents by then (see Browser::TablesWritten); nothing when the page did not say.
  std::optional<int> table;
};

// One operation on the page's document, as a step of a batch.
struct DocumentStep {
  enum class Kind { SetBodyStyle, TagNameOf, SetOuterHTML, SetValue };
  Kind kind;
  std::string name;  // the style property, or the element's id
  std::string value;
};

// What a batch did: one answer for each step that succeeded, in order (the tag name for
// TagNameOf, nothing for the others), and the error of the step that failed, if one did.
struct DocumentAnswers {
  std::vector<std::optional<std::string>> answers;
  std::optional<RuntimeError> failure;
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

  // Runs the steps in order, as if each were called on its own, and stops at the first that
  // fails; nothing after it runs. A document that answers each operation with a round trip to
  // the page does the whole batch in one. The failure is handed back, not raised, so that the
  // caller can meet it at its own step.
  virtual DocumentAnswers Run(const std::vector<DocumentStep>& steps);
};

class Browser : public Control {
 public:
  // Starts loading the page at this path and returns at once; the page-loaded handler runs when
  // the load has finished, failed or been stopped.
  virtual void Navigate2(const std::string& path) = 0;
  // The document of the last finished load, or nullptr when that load failed or none finished.
  virtual Document* GetDocument() = 0;
  // How many times the program's operations have replaced the category table, counted on across
  // the documents the browser has shown (a page loaded again goes on from the count of the one
  // before): the number a click on the table shown carries, and no click on an earlier one.
  virtual int TablesWritten() const = 0;
};

}  // namespace quillmere::platform
