// Listing the first category of the application being shown. Its folder may be missing, or the
// whole collection may be: then the list must not go on showing another application's
// templates, so it is emptied, and the user is told which folder is missing, once.
#include "app/frmMain.h"

namespace quillmere {

void frmMain::ShowFirstCategory() {
  try {
    ShowCategory(state_.FirstCategory);
  } catch (const RuntimeError& error) {
    if (error.Number() != errors::kPathNotFound) throw;
    c_.lvwTemplate.Clear();
    c_.lvwTemplate.SetIcons(nullptr);
    c_.imlTemplate.Clear();
    // Name the collection's own folder where that is what is missing.
    try {
      s_.files.FilesIn(state_.TemplatesRoot);
    } catch (const RuntimeError& rootMissing) {
      s_.session.ReportError(rootMissing);
      return;
    }
    s_.session.ReportError(error);
  }
}

}  // namespace quillmere
