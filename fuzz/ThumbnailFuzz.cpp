// Feeds the thumbnail reader any archive at all, as an OpenDocument or an Office Open XML
// template by the first byte: it must find a thumbnail or none, never read or write out of
// bounds, hold more than its bounds or hang, and every thumbnail it finds must decode to the
// list's square or to nothing.
#include <QByteArrayView>
#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/templates/Thumbnails.h"
#include "qt/images/PreviewDecoder.h"
#include "zip/ZipArchive.h"

namespace {

// Every path opens the same bytes.
class BytesArchive : public quillmere::platform::Archive {
 public:
  explicit BytesArchive(std::span<const unsigned char> bytes) : bytes_(bytes) {}
  std::unique_ptr<quillmere::platform::ArchiveReader> Open(const std::string&,
                                                           std::uint64_t maxDirectory) override {
    return quillmere::platform::ZipArchive::OpenBytes(bytes_, maxDirectory);
  }

 private:
  std::span<const unsigned char> bytes_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  BytesArchive archive({data + 1, size - 1});
  const auto thumbnail =
      quillmere::ReadThumbnail(archive, (data[0] & 1) != 0 ? "/c/x.potx" : "/c/x.ott");
  if (!thumbnail) return 0;
  if (thumbnail->bytes.size() > quillmere::kThumbnailUncompressedLimit) std::abort();
  const QImage image = quillmere::qt::DecodeThumbnail(
      QByteArrayView(thumbnail->bytes),
      thumbnail->kind == quillmere::Thumbnail::Kind::Jpeg ? "jpeg" : "png");
  if (!image.isNull() && (image.width() != quillmere::qt::kPreviewSide ||
                          image.height() != quillmere::qt::kPreviewSide)) {
    std::abort();
  }
  return 0;
}
