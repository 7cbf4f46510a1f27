/*
 * Turns a run-time error or a broken category page into the text the user is shown, translated
 * under the contexts RunTimeError and BrokenPage. WordError joins up to three blocks with blank
 * lines: a heading with the error's number, the description from Description, and the explanation
 * from Explanation where there is one. WordBrokenPage words a PageFault on its own terms, choosing
 * by what the page lacks and, for a missing element, by whether the categories are still shown.
 */
#include "qt/desktop/ErrorWording.h"

#include <QCoreApplication>

namespace quillmere::qt {

namespace {

// The standard description of each number the program raises, translated; an error of another
// number keeps the description it came with.
QString Description(const RuntimeError& error) {
  switch (error.Number()) {
    case errors::kOverflow:
      return QCoreApplication::translate("RunTimeError", "Overflow");
    case errors::kSubscriptOutOfRange:
      return QCoreApplication::translate("RunTimeError", "Subscript out of range");
    case errors::kInternalError:
      return QCoreApplication::translate("RunTimeError", "Internal error");
    case errors::kFileNotFound:
      return QCoreApplication::translate("RunTimeError", "File not found");
    case errors::kPathNotFound:
      return QCoreApplication::translate("RunTimeError", "Path not found");
    case errors::kObjectNotSet:
      return QCoreApplication::translate("RunTimeError",
                                         "Object variable or With block variable not set");
    case errors::kInvalidPicture:
      return QCoreApplication::translate("RunTimeError", "Invalid picture");
    case errors::kAutomationError:
      return QCoreApplication::translate("RunTimeError", "Automation error");
    case errors::kElementNotFound:
      return QCoreApplication::translate("RunTimeError", "Element not found");
    case errors::kKeyNotUnique:
      return QCoreApplication::translate("RunTimeError", "Key is not unique in collection");
    default:
      // Any number not listed above passes the error's own description through as it came,
      // untranslated.
      return QString::fromStdString(error.Description());
  }
}

// What the error concerned and what the user can do, where the error says what it was about.
QString Explanation(const RuntimeError& error) {
  const QString detail = QString::fromStdString(error.Detail());
  // An empty detail means no explanation for every number, the page cases below included, and
  // WordError then leaves off its third block.
  if (detail.isEmpty()) return {};
  switch (error.Number()) {
    case errors::kPathNotFound:
      return QCoreApplication::translate(
                 "RunTimeError",
                 "The folder \"%1\" does not exist or cannot be read. Check that the template "
                 "collection is there and complete, or start Quillmere with the folder of your "
                 "collection.")
          .arg(detail);
    case errors::kFileNotFound:
      return QCoreApplication::translate("RunTimeError", "The file \"%1\" was not found.")
          .arg(detail);
    case errors::kInvalidPicture:
      return QCoreApplication::translate("RunTimeError",
                                         "The file \"%1\" is not a picture that can be shown.")
          .arg(detail);
    case errors::kObjectNotSet:
      // Here an object not set is read as a page fault. A missing document or body gets a fixed
      // sentence that ignores the detail. A missing element breaks out of the inner switch and
      // falls to the sentence that names the id held in the detail.
      switch (platform::PageFaultOf(error)->lacks) {
        case platform::PageFault::Lacks::Document:
          return QCoreApplication::translate("RunTimeError",
                                             "The category page could not be loaded.");
        case platform::PageFault::Lacks::Body:
          return QCoreApplication::translate("RunTimeError", "The category page has no body.");
        case platform::PageFault::Lacks::Element:
          break;
      }
      return QCoreApplication::translate("RunTimeError",
                                         "The category page has no element with the id \"%1\".")
          .arg(detail);
    case errors::kAutomationError:
      return QCoreApplication::translate("RunTimeError", "The category page refused a change: %1")
          .arg(detail);
    case errors::kInternalError:
      return QCoreApplication::translate(
                 "RunTimeError",
                 "Something went wrong inside Quillmere (%1). Please tell its developers.")
          .arg(detail);
    default:
      // Numbers without wording of their own only name what the error concerned.
      return QCoreApplication::translate("RunTimeError", "It concerns \"%1\".").arg(detail);
  }
}

}  // namespace

QString WordError(const RuntimeError& error) {
  // Take a path-not-found error whose detail is Templates. The text is the heading with its
  // number, a blank line, "Path not found", a blank line, then the sentence that the folder
  // "Templates" does not exist or cannot be read.
  QString text =
      QCoreApplication::translate("RunTimeError", "Run-time error '%1':").arg(error.Number()) +
      "\n\n" + Description(error);
  const QString explanation = Explanation(error);
  if (!explanation.isEmpty()) text += "\n\n" + explanation;
  return text;
}

QString WordBrokenPage(const QString& page, const platform::PageFault& missing,
                       bool categoriesShown) {
  // With no document or no body, the categories cannot be shown at all. Element breaks out to the
  // id wording below, and only that wording depends on categoriesShown.
  switch (missing.lacks) {
    case platform::PageFault::Lacks::Document:
      return QCoreApplication::translate(
                 "BrokenPage",
                 "The category page \"%1\" could not be loaded, so the categories cannot be "
                 "shown. Reinstall Quillmere, or put its page back beside it.")
          .arg(page);
    case platform::PageFault::Lacks::Body:
      return QCoreApplication::translate(
                 "BrokenPage",
                 "The category page \"%1\" has no body, so the categories cannot be shown.")
          .arg(page);
    case platform::PageFault::Lacks::Element:
      break;
  }
  const QString element = QString::fromStdString(missing.element);
  // When the categories are shown all the same, only the mark of the shown category is lost, and
  // the text says so.
  if (categoriesShown) {
    return QCoreApplication::translate(
               "BrokenPage",
               "The category page \"%1\" has no element with the id \"%2\", which marks the "
               "category shown. The categories are shown without that mark.")
        .arg(page, element);
  }
  return QCoreApplication::translate("BrokenPage",
                                     "The category page \"%1\" has no element with the id \"%2\", "
                                     "so the categories cannot be shown.")
      .arg(page, element);
}

}  // namespace quillmere::qt
