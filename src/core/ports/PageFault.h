// What the category page lacked when an operation on it found nothing to work on: the document
// itself, its body, or an element the program writes into. The error "Object variable not set"
// (91) carries it, so that the reloads can be counted by it and the user told of it.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/runtime/RuntimeError.h"

namespace quillmere::platform {

struct PageFault {
  enum class Lacks { Document, Body, Element };

  static PageFault Document() { return {Lacks::Document, {}}; }
  static PageFault Body() { return {Lacks::Body, {}}; }
  static PageFault Element(std::string id) { return {Lacks::Element, std::move(id)}; }

  bool operator==(const PageFault&) const = default;

  Lacks lacks;
  std::string element;  // the element's id, when an element is lacking
};

// The error an operation on the page raises for what it lacked.
RuntimeError Missing(const PageFault& fault);
// What an "Object variable not set" error from the page says the page lacked; nothing for an
// error of another number.
std::optional<PageFault> PageFaultOf(const RuntimeError& error);

}  // namespace quillmere::platform
