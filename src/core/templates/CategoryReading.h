// Reading one category folder, which may sit on a file server: its listing, and which of its
// files are the application's templates. Everything here may run off the window's thread: it
// reads the disk through the file system and touches nothing of the window's.
#pragma once

#include <memory>
#include <string>

#include "core/ports/FileSystem.h"
#include "core/tabs/clsAppTab.h"
#include "core/templates/TemplateList.h"
#include "core/templates/TemplateRows.h"

namespace quillmere {

// The templates of the category folder FolderName of tab's application, which lives in
// applicationFolder (ending in the separator), ready for the list. A collection copied from an
// older Windows disc names its category folders in Big5, so a folder the catalogue's name does
// not find is looked for under its Big5 name. Raises "Path not found" (76), under the name the
// catalogue gives, for a folder that cannot be listed.
std::shared_ptr<TemplateRows> ReadCategory(const TemplateList::Services& services,
                                           const clsAppTab& tab,
                                           const std::string& applicationFolder,
                                           const std::string& FolderName);

}  // namespace quillmere
