// Decoding a template preview from the bytes of its file: a Windows bitmap and nothing else,
// its header checked before any pixel is decoded, every pixel of the result defined, magenta
// (the template image list's mask colour) made transparent, and fitted into the list's square.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <cstdint>
#include <optional>

#include "core/templates/Previews.h"

namespace quillmere::qt {

using quillmere::kPreviewMemoryLimit;
using quillmere::kPreviewSide;

// What a bitmap's headers promise.
struct BitmapHeader {
  int width = 0;
  int height = 0;  // rows; the file may store them top-down
  int bitsPerPixel = 0;
  int compression = 0;
  bool alpha = false;           // bit fields with an alpha mask
  std::int64_t dataEnd = 0;     // where the pixel data ends, at the least
  std::int64_t imageBytes = 0;  // the decoded image's size before it is fitted
};

// The header of a bitmap of sane dimensions whose bytes hold the pixel data it promises;
// nothing for anything else.
std::optional<BitmapHeader> ReadBitmapHeader(QByteArrayView bytes);

// The preview drawn from a bitmap file's bytes, kPreviewSide pixels square; a null image when
// the bytes are not such a bitmap.
QImage DecodePreview(QByteArrayView bytes);

// The preview drawn from a template's thumbnail, a PNG or JPEG picture (format "png" or "jpeg"),
// as a page in a thin frame fitted into the list's square, as the collection's bitmaps show a
// template; a null image when the bytes are no such picture or it would take more memory than a
// preview may.
QImage DecodeThumbnail(QByteArrayView bytes, const char* format);

}  // namespace quillmere::qt
