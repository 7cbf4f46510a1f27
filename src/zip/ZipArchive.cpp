#include "zip/ZipArchive.h"

#include <zip.h>

#if defined(__unix__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <filesystem>
#endif

namespace quillmere::platform {

namespace {

class ZipReader : public ArchiveReader {
 public:
  explicit ZipReader(zip_t* archive) : archive_(archive) {}
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;
  ~ZipReader() override { zip_discard(archive_); }

  std::optional<std::string> Read(const std::string& entry, std::uint64_t maxCompressed,
                                  std::uint64_t maxUncompressed) override {
    const zip_int64_t index = zip_name_locate(archive_, entry.c_str(), ZIP_FL_ENC_RAW);
    if (index < 0) return std::nullopt;
    zip_stat_t stat;
    zip_stat_init(&stat);
    const auto at = static_cast<zip_uint64_t>(index);
    if (zip_stat_index(archive_, at, 0, &stat) != 0) return std::nullopt;
    constexpr zip_uint64_t kSizes = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE;
    if ((stat.valid & kSizes) != kSizes || stat.comp_size > maxCompressed ||
        stat.size > maxUncompressed) {
      return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(archive_, at, 0);
    if (file == nullptr) return std::nullopt;
    // One byte more than the entry claims: data that decompresses to more than its stated size
    // (a bomb that lies about it) is caught there, and never held past the bound.
    std::string bytes(static_cast<std::size_t>(stat.size) + 1, '\0');
    std::size_t done = 0;
    bool failed = false;
    while (done < bytes.size()) {
      const zip_int64_t got = zip_fread(file, bytes.data() + done, bytes.size() - done);
      if (got < 0) failed = true;
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    // Closing checks what was read against the entry's checksum.
    if (zip_fclose(file) != 0 && done == stat.size) failed = true;
    if (failed || done != stat.size) return std::nullopt;
    bytes.resize(done);
    return bytes;
  }

 private:
  zip_t* archive_;
};

}  // namespace

std::unique_ptr<ArchiveReader> ZipArchive::Open(const std::string& path) {
  int error = 0;
#if defined(__unix__)
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return nullptr;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  // libzip takes the descriptor over once it opened the archive.
  zip_t* archive = zip_fdopen(fd, ZIP_RDONLY, &error);
  if (archive == nullptr) ::close(fd);
#else
  std::error_code failed;
  if (!std::filesystem::is_regular_file(
          std::filesystem::path(std::u8string(path.begin(), path.end())), failed)) {
    return nullptr;
  }
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
#endif
  if (archive == nullptr) return nullptr;
  return std::make_unique<ZipReader>(archive);
}

std::unique_ptr<ArchiveReader> ZipArchive::OpenBytes(std::span<const unsigned char> bytes) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (source == nullptr) {
    zip_error_fini(&error);
    return nullptr;
  }
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  zip_error_fini(&error);
  if (archive == nullptr) {
    zip_source_free(source);
    return nullptr;
  }
  return std::make_unique<ZipReader>(archive);
}

}  // namespace quillmere::platform
