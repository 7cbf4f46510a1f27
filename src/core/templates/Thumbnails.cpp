#include "core/templates/Thumbnails.h"

#include <cstdlib>
#include <vector>

#include "core/runtime/Text.h"
#include "core/templates/FileNames.h"

namespace quillmere {

namespace {

constexpr std::string_view kThumbnailType =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/thumbnail";
constexpr const char* kOpenDocumentThumbnail = "Thumbnails/thumbnail.png";
constexpr const char* kPackageRelationships = "_rels/.rels";
// A package's relationships are a few lines; a part that claims more is not read whole.
constexpr std::uint64_t kRelationshipsLimit = 1 << 20;

bool IsSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

// Appends the UTF-8 form of a character number; false for one that is no character.
bool AppendUtf8(std::string& text, unsigned long code) {
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (code >> 18));
    text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
  return true;
}

// An attribute's value with XML's references replaced; nothing for a reference that is broken.
std::optional<std::string> Unescape(std::string_view value) {
  std::string text;
  text.reserve(value.size());
  for (std::size_t at = 0; at < value.size(); ++at) {
    if (value[at] != '&') {
      text += value[at];
      continue;
    }
    const std::size_t end = value.find(';', at);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view name = value.substr(at + 1, end - at - 1);
    if (name == "amp") {
      text += '&';
    } else if (name == "lt") {
      text += '<';
    } else if (name == "gt") {
      text += '>';
    } else if (name == "quot") {
      text += '"';
    } else if (name == "apos") {
      text += '\'';
    } else if (name.size() >= 2 && name.size() <= 8 && name[0] == '#') {
      const bool hex = name[1] == 'x';
      const std::string digits(name.substr(hex ? 2 : 1));
      if (digits.empty()) return std::nullopt;
      char* stop = nullptr;
      const unsigned long code = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
      if (*stop != '\0' || !AppendUtf8(text, code)) return std::nullopt;
    } else {
      return std::nullopt;
    }
    at = end;
  }
  return text;
}

// The attributes of the element whose tag starts at `at` (just after its name), up to its '>'.
// Moves `at` past the tag. Nothing for a tag that is cut off or malformed.
std::optional<std::vector<std::pair<std::string_view, std::string_view>>> Attributes(
    std::string_view xml, std::size_t& at) {
  std::vector<std::pair<std::string_view, std::string_view>> attributes;
  while (true) {
    while (at < xml.size() && IsSpace(xml[at])) ++at;
    if (at >= xml.size()) return std::nullopt;
    if (xml[at] == '>' || xml.substr(at, 2) == "/>") return attributes;
    const std::size_t nameStart = at;
    while (at < xml.size() && !IsSpace(xml[at]) && xml[at] != '=' && xml[at] != '>' &&
           xml[at] != '/')
      ++at;
    const std::string_view name = xml.substr(nameStart, at - nameStart);
    while (at < xml.size() && IsSpace(xml[at])) ++at;
    if (name.empty() || at >= xml.size() || xml[at] != '=') return std::nullopt;
    ++at;
    while (at < xml.size() && IsSpace(xml[at])) ++at;
    if (at >= xml.size() || (xml[at] != '"' && xml[at] != '\'')) return std::nullopt;
    const char quote = xml[at++];
    const std::size_t end = xml.find(quote, at);
    if (end == std::string_view::npos) return std::nullopt;
    attributes.emplace_back(name, xml.substr(at, end - at));
    at = end + 1;
  }
}

// An attribute's local name: without the namespace prefix it may be written with.
std::string_view LocalName(std::string_view name) {
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// A relationship's target as a part name from the package's root: the target is a reference
// relative to the root, and one that names another scheme or climbs out of the package is
// refused.
std::optional<std::string> PartName(const std::string& target) {
  std::string decoded;
  for (std::size_t at = 0; at < target.size(); ++at) {
    const char ch = target[at];
    if (ch == '%') {
      if (at + 2 >= target.size()) return std::nullopt;
      const std::string digits = target.substr(at + 1, 2);
      char* stop = nullptr;
      const unsigned long code = std::strtoul(digits.c_str(), &stop, 16);
      // An escaped separator or nothing at all would make another name of the same text.
      if (digits.size() != 2 || *stop != '\0' || code == 0 || code == '/' || code == '\\')
        return std::nullopt;
      decoded += static_cast<char>(code);
      at += 2;
    } else if (ch == ':' || ch == '\\' || ch == '?' || ch == '#') {
      // A scheme, a Windows separator, a query or a fragment: no part of this package.
      return std::nullopt;
    } else {
      decoded += ch;
    }
  }
  std::vector<std::string> segments;
  std::size_t start = 0;
  while (start <= decoded.size()) {
    std::size_t end = decoded.find('/', start);
    if (end == std::string::npos) end = decoded.size();
    const std::string segment = decoded.substr(start, end - start);
    if (segment == "..") {
      if (segments.empty()) return std::nullopt;
      segments.pop_back();
    } else if (!segment.empty() && segment != ".") {
      segments.push_back(segment);
    }
    start = end + 1;
  }
  if (segments.empty()) return std::nullopt;
  std::string part = segments.front();
  for (std::size_t i = 1; i < segments.size(); ++i) part += "/" + segments[i];
  return part;
}

}  // namespace

std::optional<std::string> ThumbnailTarget(std::string_view relationships) {
  std::size_t at = 0;
  while ((at = relationships.find('<', at)) != std::string_view::npos) {
    ++at;
    if (relationships.substr(at, 3) == "!--") {
      const std::size_t end = relationships.find("-->", at + 3);
      if (end == std::string_view::npos) return std::nullopt;
      at = end + 3;
      continue;
    }
    std::size_t nameEnd = at;
    while (nameEnd < relationships.size() && !IsSpace(relationships[nameEnd]) &&
           relationships[nameEnd] != '>' && relationships[nameEnd] != '/')
      ++nameEnd;
    if (LocalName(relationships.substr(at, nameEnd - at)) != "Relationship") continue;
    at = nameEnd;
    const auto attributes = Attributes(relationships, at);
    if (!attributes) return std::nullopt;
    std::optional<std::string> type;
    std::optional<std::string> target;
    bool external = false;
    for (const auto& [name, value] : *attributes) {
      if (name == "Type") type = Unescape(value);
      if (name == "Target") target = Unescape(value);
      if (name == "TargetMode") external = value != "Internal";
    }
    if (!type || *type != kThumbnailType) continue;
    // The first thumbnail relationship is the package's thumbnail, whatever it names.
    if (external || !target) return std::nullopt;
    return PartName(*target);
  }
  return std::nullopt;
}

std::optional<Thumbnail::Kind> PictureKindOf(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return Thumbnail::Kind::Png;
  if (bytes.starts_with("\xFF\xD8\xFF")) return Thumbnail::Kind::Jpeg;
  return std::nullopt;
}

std::optional<Thumbnail> ReadThumbnail(platform::Archive& archive, const std::string& path) {
  const Package package = PackageOf(UpperAscii(ExtensionOf(path)));
  if (package == Package::None) return std::nullopt;
  const std::unique_ptr<platform::ArchiveReader> reader =
      archive.Open(path, kPackageDirectoryLimit);
  if (!reader) return std::nullopt;

  std::string entry = kOpenDocumentThumbnail;
  if (package == Package::OfficeOpenXml) {
    const auto relationships =
        reader->Read(kPackageRelationships, kRelationshipsLimit, kRelationshipsLimit);
    if (!relationships) return std::nullopt;
    auto target = ThumbnailTarget(*relationships);
    if (!target) return std::nullopt;
    entry = std::move(*target);
  }
  auto bytes = reader->Read(entry, kThumbnailCompressedLimit, kThumbnailUncompressedLimit);
  if (!bytes) return std::nullopt;
  const auto kind = PictureKindOf(*bytes);
  if (!kind) return std::nullopt;
  return Thumbnail{*kind, std::move(*bytes)};
}

}  // namespace quillmere
