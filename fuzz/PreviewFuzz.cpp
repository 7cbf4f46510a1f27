// Feeds the preview decoder any bytes at all: it must return a picture or refuse, never read or
// write out of bounds, and every picture it returns must have defined pixels, the same on
// every decode of the same bytes (whatever memory held before, it never shows).
#include <QByteArrayView>
#include <QImage>
#include <cstdint>
#include <cstdlib>

#include "qt/images/PreviewDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QImage first = quillmere::qt::DecodePreview(bytes);
  if (first.isNull()) return 0;
  if (first.width() != quillmere::qt::kPreviewSide ||
      first.height() != quillmere::qt::kPreviewSide) {
    std::abort();
  }
  // Memory left over from the first decode, scribbled on, so that a second decode that showed
  // old memory would differ from the first.
  {
    QImage scribble(first.width() * 8, first.height() * 8, QImage::Format_ARGB32);
    scribble.fill(0x5A3C96F0);
  }
  if (quillmere::qt::DecodePreview(bytes) != first) std::abort();
  return 0;
}
