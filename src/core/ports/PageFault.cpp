#include "core/ports/PageFault.h"

namespace quillmere::platform {

namespace {

// The error's detail for a page that lacks more than an element; an element is named by its id.
constexpr const char* kDocument = "document";
constexpr const char* kBody = "body";

}  // namespace

RuntimeError Missing(const PageFault& fault) {
  switch (fault.lacks) {
    case PageFault::Lacks::Document:
      return errors::ObjectNotSet(kDocument);
    case PageFault::Lacks::Body:
      return errors::ObjectNotSet(kBody);
    case PageFault::Lacks::Element:
      break;
  }
  return errors::ObjectNotSet(fault.element);
}

std::optional<PageFault> PageFaultOf(const RuntimeError& error) {
  if (error.Number() != errors::kObjectNotSet) return std::nullopt;
  if (error.Detail() == kDocument) return PageFault::Document();
  if (error.Detail() == kBody) return PageFault::Body();
  return PageFault::Element(error.Detail());
}

}  // namespace quillmere::platform
