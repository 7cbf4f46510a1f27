#include "qt/images/QtPreview.h"

#include <QByteArray>

#include "core/templates/Thumbnails.h"
#include "qt/images/PreviewDecoder.h"

#if defined(__unix__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <filesystem>
#include <fstream>
#endif

namespace quillmere::qt {

namespace {

// The whole file, if it is a regular file no larger than a preview may be. Never blocks on a
// FIFO or reads a device without end.
std::optional<QByteArray> ReadPreviewFile(const std::string& path) {
#if defined(__unix__)
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  std::optional<QByteArray> bytes;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kPreviewMemoryLimit) {
    QByteArray data(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < data.size()) {
      const ssize_t got = ::read(fd, data.data() + done, static_cast<size_t>(data.size() - done));
      if (got <= 0) break;
      done += got;
    }
    // A file that shrank while it was read keeps only what was read.
    data.truncate(done);
    bytes = std::move(data);
  }
  ::close(fd);
  return bytes;
#else
  namespace fs = std::filesystem;
  const fs::path file(std::u8string(path.begin(), path.end()));
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  const auto size = fs::file_size(file, error);
  if (error || size > static_cast<std::uintmax_t>(kPreviewMemoryLimit)) return std::nullopt;
  QByteArray data(static_cast<qsizetype>(size), Qt::Uninitialized);
  std::ifstream in(file, std::ios::binary);
  in.read(data.data(), data.size());
  data.truncate(in.gcount());
  return data;
#endif
}

}  // namespace

int QtPreview::Width() const { return kPreviewSide; }
int QtPreview::Height() const { return kPreviewSide; }

QImage QtPreview::Decode() const {
  if (source_ == Source::Thumbnail) {
    if (!folder_->archives) return {};
    const auto thumbnail = ReadThumbnail(*folder_->archives, Path());
    if (!thumbnail) return {};
    return DecodeThumbnail(QByteArrayView(thumbnail->bytes),
                           thumbnail->kind == Thumbnail::Kind::Jpeg ? "jpeg" : "png");
  }
  const auto bytes = ReadPreviewFile(Path());
  return bytes ? DecodePreview(*bytes) : QImage();
}

}  // namespace quillmere::qt
