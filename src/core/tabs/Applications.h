// Every application the program knows, one record each: its tab's colours, which files are its
// templates, its default picture and its categories. The tab records, the category catalogue,
// the template formats and the port's pictures all read it, by the application's name.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

namespace quillmere {

// The kind of package a template file is, where it carries its own thumbnail.
enum class Package { None, OpenDocument, OfficeOpenXml };

struct Application {
  struct Rgb {
    int red, green, blue;
  };
  // A format offices keep templates in today, listed after the record's own.
  struct TodaysFormat {
    std::string_view extension;  // upper case
    Package package;
  };

  std::string_view name;
  Rgb back;
  Rgb bottom;
  const Rgb* font;  // nullptr: the tab's text colour is left as it is
  // The record's own template extensions, upper case; only the applications with more than one
  // kind of template name the others.
  std::array<std::string_view, 3> extensions;
  std::string_view defaultIcon;  // the default picture's key, or empty for none
  // Its template categories in display order; each is also the name of the category's folder.
  std::initializer_list<std::string_view> categories;
  std::initializer_list<TodaysFormat> todaysFormats;
  // Whether an office suite opens its templates (an Internet shortcut is no office document).
  bool office;
};

// Every known application, in the order their names are tried.
std::span<const Application> KnownApplications();
// The application of this name (exact, case-sensitive), or nullptr for a name the program does
// not know.
const Application* FindApplication(std::string_view name);

}  // namespace quillmere
