// The thumbnail a template of today's formats carries inside its package: which entry it is,
// how large it may be, and which kinds of picture count.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/ports/Archive.h"
#include "core/templates/TemplateFormats.h"

namespace quillmere {

// The most a thumbnail entry may take in the archive and once decompressed.
inline constexpr std::uint64_t kThumbnailCompressedLimit = 1 << 20;
inline constexpr std::uint64_t kThumbnailUncompressedLimit = 16 << 20;
// The most a package's directory of entries may take: a template's names a few hundred parts in
// some kilobytes, and a file that names a million would hold hundreds of megabytes open.
inline constexpr std::uint64_t kPackageDirectoryLimit = 1 << 20;

struct Thumbnail {
  enum class Kind { Png, Jpeg };
  Kind kind;
  std::string bytes;
};

// The thumbnail of the template at path, by its extension's package: OpenDocument's
// Thumbnails/thumbnail.png, or the target of an Office Open XML package's thumbnail
// relationship. Nothing for other formats, a file that is no such package, an entry missing,
// broken or over the bounds, a target outside the package, and a picture that is not PNG or
// JPEG (a metafile thumbnail counts as none).
std::optional<Thumbnail> ReadThumbnail(platform::Archive& archive, const std::string& path);

// The package part that the thumbnail relationship of a package's _rels/.rels names, as a name
// from the package's root; nothing when there is none, or its target lies outside the package.
std::optional<std::string> ThumbnailTarget(std::string_view relationships);

// The kind of picture these bytes begin as, if PNG or JPEG.
std::optional<Thumbnail::Kind> PictureKindOf(std::string_view bytes);

}  // namespace quillmere
