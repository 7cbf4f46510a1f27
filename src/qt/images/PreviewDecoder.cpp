#include "qt/images/PreviewDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <limits>

namespace quillmere::qt {

namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kCoreHeader = 12;  // the oldest form, with 16-bit dimensions
constexpr int kInfoHeader = 40;
constexpr int kOs2Header = 64;
constexpr int kV4Header = 108;
constexpr int kV5Header = 124;

constexpr int kRgb = 0;
constexpr int kRle8 = 1;
constexpr int kRle4 = 2;
constexpr int kBitFields = 3;

constexpr QRgb kMaskColour = 0x00FF00FF;  // magenta: transparent in the template list

std::uint32_t U32(QByteArrayView bytes, qsizetype at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}
std::uint16_t U16(QByteArrayView bytes, qsizetype at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                    (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
}

bool KnownCompression(int bits, int compression) {
  switch (compression) {
    case kRgb:
      return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kRle8:
      return bits == 8;
    case kRle4:
      return bits == 4;
    case kBitFields:
      return bits == 16 || bits == 32;
    default:
      return false;
  }
}

// The form Qt's bitmap reader decodes into, so that it fills the image given to it instead of
// making one of its own.
QImage::Format FormatOf(const BitmapHeader& header) {
  if (header.bitsPerPixel >= 16) {
    return header.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
  }
  return header.bitsPerPixel == 1 ? QImage::Format_Mono : QImage::Format_Indexed8;
}

// A picture of another size, fitted into the list's square with its proportions kept.
QImage FitIntoSquare(const QImage& image, int side) {
  if (image.width() == side && image.height() == side) return image;
  QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
  square.fill(Qt::transparent);
  const QImage scaled = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QPainter painter(&square);
  painter.drawImage((side - scaled.width()) / 2, (side - scaled.height()) / 2, scaled);
  return square;
}

// A template's thumbnail drawn as the collection's bitmaps draw a template: the page as large as
// the square allows with its proportions kept, on white, in a thin grey frame with a shadow along
// its right and lower edges, in the middle of a transparent square. A list that mixes bitmaps
// and thumbnails then looks like one list, whatever size each package's writer chose.
constexpr QRgb kPageFrame = 0xFF8C8C8C;
constexpr QRgb kPageShadow = 0xFFC8C8C8;
constexpr int kPageMargin = 3;  // the frame, the shadow and a pixel clear of the square's edge

QImage AsPage(const QImage& picture, int side) {
  const int room = side - 2 * kPageMargin;
  const QSize fitted = picture.size().scaled(room, room, Qt::KeepAspectRatio);
  const QImage scaled = picture.scaled(std::max(fitted.width(), 1), std::max(fitted.height(), 1),
                                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // The frame and its shadow, one pixel each, centred together.
  const QRect frame((side - scaled.width() - 3) / 2, (side - scaled.height() - 3) / 2,
                    scaled.width() + 2, scaled.height() + 2);
  QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
  square.fill(Qt::transparent);
  QPainter painter(&square);
  painter.fillRect(frame.adjusted(2, 2, 1, 1), QColor::fromRgba(kPageShadow));
  painter.fillRect(frame, QColor::fromRgba(kPageFrame));
  const QRect page = frame.adjusted(1, 1, -1, -1);
  painter.fillRect(page, Qt::white);
  painter.drawImage(page.topLeft(), scaled);
  return square;
}

// Magenta pixels become transparent; a picture without any keeps its form.
QImage WithoutMaskColour(QImage image) {
  image =
      image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  bool masked = false;
  for (int y = 0; y < image.height() && !masked; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    masked = std::any_of(row, row + image.width(),
                         [](QRgb pixel) { return (pixel & 0x00FFFFFF) == kMaskColour; });
  }
  if (!masked) return image;
  image = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if ((row[x] & 0x00FFFFFF) == kMaskColour) row[x] = 0;
    }
  }
  return image;
}

// Qt's allocation limit is one for the whole process, and pictures are decoded on the list's
// reading threads too: it is set once, before the first picture is decoded, and only read after.
void LimitAllocations() {
  static const bool limited = [] {
    QImageReader::setAllocationLimit(static_cast<int>(kPreviewMemoryLimit >> 20));
    return true;
  }();
  (void)limited;
}

}  // namespace

std::optional<BitmapHeader> ReadBitmapHeader(QByteArrayView bytes) {
  if (bytes.size() < kFileHeaderBytes + 4 || bytes[0] != 'B' || bytes[1] != 'M') return {};
  const std::int64_t size = bytes.size();
  const std::uint32_t dataOffset = U32(bytes, 10);
  const std::uint32_t infoSize = U32(bytes, 14);
  if (infoSize != kCoreHeader && infoSize != kInfoHeader && infoSize != kOs2Header &&
      infoSize != kV4Header && infoSize != kV5Header) {
    return {};
  }
  if (size < kFileHeaderBytes + static_cast<std::int64_t>(infoSize)) return {};

  BitmapHeader header;
  std::int64_t height = 0;
  int planes = 0;
  std::uint32_t imageSize = 0;
  std::uint32_t coloursUsed = 0;
  if (infoSize == kCoreHeader) {
    header.width = static_cast<std::int16_t>(U16(bytes, 18));
    height = static_cast<std::int16_t>(U16(bytes, 20));
    planes = U16(bytes, 22);
    header.bitsPerPixel = U16(bytes, 24);
  } else {
    header.width = static_cast<std::int32_t>(U32(bytes, 18));
    height = static_cast<std::int32_t>(U32(bytes, 22));
    planes = U16(bytes, 26);
    header.bitsPerPixel = U16(bytes, 28);
    header.compression = static_cast<int>(std::min<std::uint32_t>(U32(bytes, 30), 255));
    imageSize = U32(bytes, 34);
    coloursUsed = U32(bytes, 46);
  }
  if (planes != 1 || !KnownCompression(header.bitsPerPixel, header.compression)) return {};
  // A negative height is a bitmap stored top-down.
  if (header.width <= 0 || height == 0) return {};
  header.height = static_cast<int>(std::abs(height));
  // Sides whose decoded image would pass the memory bound are refused before any size is
  // multiplied out, so that none of the products below can overflow.
  if (std::int64_t{header.width} > kPreviewMemoryLimit / 4 / header.height) return {};

  // The colour masks follow an information header of bit fields, or lie inside a later one.
  std::int64_t headerEnd = kFileHeaderBytes + infoSize;
  const bool masks =
      infoSize >= kV4Header || (header.compression == kBitFields && header.bitsPerPixel >= 16);
  if (masks && infoSize < kV4Header) headerEnd = kFileHeaderBytes + kInfoHeader + 12;
  if (infoSize >= kV4Header) {
    header.alpha = header.compression == kBitFields && U32(bytes, kFileHeaderBytes + 52) != 0;
  }
  if (size < headerEnd) return {};

  // The colour table follows the information header; Qt looks for it after the first 40 bytes
  // of a version 4 or 5 header.
  std::int64_t colours = 0;
  if (header.bitsPerPixel <= 8) {
    colours = coloursUsed != 0 ? coloursUsed : (1 << header.bitsPerPixel);
    if (colours > 256) return {};
  }
  const std::int64_t tableStart =
      kFileHeaderBytes + (infoSize >= kV4Header ? kInfoHeader : std::int64_t{infoSize});
  const std::int64_t tableEnd = tableStart + colours * (infoSize == kCoreHeader ? 3 : 4);
  const std::int64_t dataStart = std::max<std::int64_t>(tableEnd, dataOffset);

  const std::int64_t rowBytes = (std::int64_t{header.width} * header.bitsPerPixel + 31) / 32 * 4;
  const bool runLength = header.compression == kRle8 || header.compression == kRle4;
  // Run-length data has the length the header gives it; other data a whole row per row.
  if (runLength && imageSize == 0) return {};
  const std::int64_t dataBytes = runLength ? imageSize : rowBytes * header.height;
  header.dataEnd = dataStart + dataBytes;
  // The picture is decoded into 32 bits a pixel before it is fitted, whatever its depth.
  header.imageBytes = std::int64_t{header.width} * header.height * 4;
  if (header.dataEnd > size || header.imageBytes > kPreviewMemoryLimit) return {};
  return header;
}

QImage DecodePreview(QByteArrayView bytes) {
  const auto header = ReadBitmapHeader(bytes);
  if (!header) return {};

  QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "bmp");
  reader.setAutoDetectImageFormat(false);
  reader.setDecideFormatFromContent(false);
  LimitAllocations();

  // The reader decodes into this image, already filled, so pixels that a file leaves out (a
  // run-length code that skips ahead or stops early) are defined, never old memory.
  QImage image(header->width, header->height, FormatOf(*header));
  if (image.isNull()) return {};
  image.fill(0);
  const uchar* pixels = image.constBits();
  if (!reader.read(&image) || image.constBits() != pixels) return {};
  return FitIntoSquare(WithoutMaskColour(std::move(image)), kPreviewSide);
}

QImage DecodeThumbnail(QByteArrayView bytes, const char* format) {
  QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);
  reader.setDecideFormatFromContent(false);
  LimitAllocations();
  // The size the picture claims is judged before a pixel is decoded.
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty() ||
      std::int64_t{size.width()} > kPreviewMemoryLimit / 4 / size.height()) {
    return {};
  }
  QImage image;
  if (!reader.read(&image) || image.isNull()) return {};
  // A thumbnail with a palette (LibreOffice saves one) is fitted in full colour, never dithered
  // back to its palette.
  return AsPage(
      image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32),
      kPreviewSide);
}

}  // namespace quillmere::qt
