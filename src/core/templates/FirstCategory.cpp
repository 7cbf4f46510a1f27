// Listing the first category of the application being shown. Its folder may be missing, or the
// whole collection may be: then the list must not go on showing another application's
// templates, so it is emptied, and the user is told which folder is missing, once.
#include "core/templates/TemplateList.h"

namespace quillmere {

void TemplateList::ShowFirst(const std::string& FirstCategory) {
  try {
    Show(FirstCategory);
  } catch (const RuntimeError& error) {
    if (error.Number() != errors::kPathNotFound) throw;
    Empty();
    // Name the collection's own folder where that is what is missing.
    try {
      s_.files.FilesIn(TemplatesRoot_);
    } catch (const RuntimeError& rootMissing) {
      s_.session.ReportError(rootMissing);
      return;
    }
    s_.session.ReportError(error);
  }
}

}  // namespace quillmere
