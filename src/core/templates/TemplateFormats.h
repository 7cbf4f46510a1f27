// Which template files belong to which application: the record's own extensions first, then the
// formats offices keep templates in today (both in the table of applications). Extensions are
// compared in upper case.
#pragma once

#include <string>
#include <string_view>

#include "core/tabs/Applications.h"
#include "core/tabs/clsAppTab.h"

namespace quillmere {

// True when a file with this upper-case extension is one of the application's templates.
bool IsTemplateExtension(const clsAppTab& tab, const std::string& ext);

// The package a template of this upper-case extension is; None for the record's own formats.
Package PackageOf(std::string_view ext);

// True when a file of this upper-case extension is a document of an office suite (the templates
// of Word, Excel, PowerPoint, Access and Publisher), as opposed to an Internet shortcut.
bool IsOfficeExtension(const std::string& ext);

}  // namespace quillmere
