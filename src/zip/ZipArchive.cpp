#include "zip/ZipArchive.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

#if defined(__unix__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <filesystem>
#include <fstream>
#endif

namespace quillmere::platform {

namespace {

// Reads this many bytes at an offset of the archive; false when they are not all there.
using ReadAt = std::function<bool(std::uint64_t at, unsigned char* into, std::size_t size)>;

std::uint64_t Little(const unsigned char* at, int bytes) {
  std::uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
  return value;
}

constexpr std::size_t kEndRecord = 22;  // without its comment
constexpr std::size_t kEnd64Locator = 20;
constexpr std::size_t kEnd64Record = 56;
constexpr std::uint64_t kLeastDirectoryEntry = 46;
// How much of an archive's end libzip searches for the end record: the record, a comment of up
// to 64 KiB, and the locator of a ZIP64 end record before it.
constexpr std::size_t kEndSearched = kEndRecord + 0xFFFF + kEnd64Locator;

bool Within(std::uint64_t entries, std::uint64_t directory, std::uint64_t maxDirectory) {
  return directory <= maxDirectory && entries <= directory / kLeastDirectoryEntry;
}

// Whether every end record that libzip could take states a directory of entries within the
// bound, and no more entries than such a directory holds. libzip reads the whole directory into
// memory when it opens an archive, some hundred bytes a name, before anything can be asked of it:
// a file of a million empty entries held 300 MiB for a second. A record that cannot be read
// whole counts as over the bound.
bool DirectoryWithin(std::uint64_t size, const ReadAt& readAt, std::uint64_t maxDirectory) {
  const auto searched = static_cast<std::size_t>(std::min<std::uint64_t>(size, kEndSearched));
  if (searched < kEndRecord) return true;  // no zip archive; libzip says so
  const std::uint64_t start = size - searched;
  std::vector<unsigned char> end(searched);
  if (!readAt(start, end.data(), searched)) return false;
  for (std::size_t at = searched - kEndRecord + 1; at-- > 0;) {
    const unsigned char* record = end.data() + at;
    if (std::memcmp(record, "PK\5\6", 4) != 0) continue;
    const std::uint64_t entries = std::max(Little(record + 8, 2), Little(record + 10, 2));
    const std::uint64_t directory = Little(record + 12, 4);
    // Values that stand for "see the ZIP64 end record".
    const bool deferred =
        entries == 0xFFFF || directory == 0xFFFFFFFF || Little(record + 16, 4) == 0xFFFFFFFF;
    if (!deferred && !Within(entries, directory, maxDirectory)) return false;
    const std::uint64_t recordAt = start + at;
    unsigned char locator[kEnd64Locator];
    if (recordAt < kEnd64Locator || !readAt(recordAt - kEnd64Locator, locator, kEnd64Locator) ||
        std::memcmp(locator, "PK\6\7", 4) != 0) {
      if (deferred) return false;
      continue;
    }
    const std::uint64_t end64 = Little(locator + 8, 8);
    unsigned char record64[kEnd64Record];
    if (end64 > size || size - end64 < kEnd64Record || !readAt(end64, record64, kEnd64Record) ||
        std::memcmp(record64, "PK\6\6", 4) != 0) {
      return false;
    }
    if (!Within(std::max(Little(record64 + 24, 8), Little(record64 + 32, 8)),
                Little(record64 + 40, 8), maxDirectory)) {
      return false;
    }
  }
  return true;
}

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

#if defined(__unix__)
// An archive's file with its end read once, when it is opened: both the check of its end records
// above and libzip's search for them read the same last bytes, which on a file server is a round
// trip each, and a small package (a template) lies there whole. libzip reads through this.
class FileWithEnd {
 public:
  FileWithEnd(int fd, std::uint64_t size) : fd_(fd), size_(size) { zip_error_init(&error_); }
  FileWithEnd(const FileWithEnd&) = delete;
  FileWithEnd& operator=(const FileWithEnd&) = delete;
  ~FileWithEnd() {
    zip_error_fini(&error_);
    ::close(fd_);
  }

  std::uint64_t Size() const { return size_; }
  bool ReadEnd() {
    // libzip's search reads a byte more than the records and their comment can take.
    const auto searched =
        static_cast<std::size_t>(std::min<std::uint64_t>(size_, kEndSearched + 1));
    end_.resize(searched);
    return Pread(size_ - searched, end_.data(), searched);
  }
  // Reads this many bytes at an offset: from the end read, where they lie in it.
  bool ReadAt(std::uint64_t at, unsigned char* into, std::size_t size) {
    const std::uint64_t endStart = size_ - end_.size();
    if (at >= endStart && at <= size_ && size_ - at >= size) {
      std::memcpy(into, end_.data() + (at - endStart), size);
      return true;
    }
    return Pread(at, into, size);
  }

  // libzip's way of reading a source.
  static zip_int64_t Callback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t cmd) {
    auto& file = *static_cast<FileWithEnd*>(state);
    switch (cmd) {
      case ZIP_SOURCE_OPEN:
        file.at_ = 0;
        return 0;
      case ZIP_SOURCE_READ: {
        const std::uint64_t left = file.at_ < file.size_ ? file.size_ - file.at_ : 0;
        const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(length, left));
        if (!file.ReadAt(file.at_, static_cast<unsigned char*>(data), count)) {
          zip_error_set(&file.error_, ZIP_ER_READ, EIO);
          return -1;
        }
        file.at_ += count;
        return static_cast<zip_int64_t>(count);
      }
      case ZIP_SOURCE_CLOSE:
        return 0;
      case ZIP_SOURCE_STAT: {
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        stat->size = file.size_;
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
      }
      case ZIP_SOURCE_SEEK: {
        const zip_int64_t to =
            zip_source_seek_compute_offset(file.at_, file.size_, data, length, &file.error_);
        if (to < 0) return -1;
        file.at_ = static_cast<std::uint64_t>(to);
        return 0;
      }
      case ZIP_SOURCE_TELL:
        return static_cast<zip_int64_t>(file.at_);
      case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&file.error_, data, length);
      case ZIP_SOURCE_FREE:
        delete &file;
        return 0;
      case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(
            ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT, ZIP_SOURCE_SEEK,
            ZIP_SOURCE_TELL, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SUPPORTS, -1);
      default:
        zip_error_set(&file.error_, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
  }

 private:
  bool Pread(std::uint64_t at, unsigned char* into, std::size_t size) const {
    while (size > 0) {
      const ssize_t got = ::pread(fd_, into, size, static_cast<off_t>(at));
      if (got <= 0) return false;
      into += got;
      size -= static_cast<std::size_t>(got);
      at += static_cast<std::uint64_t>(got);
    }
    return true;
  }

  int fd_;
  std::uint64_t size_;
  std::vector<unsigned char> end_;
  std::uint64_t at_ = 0;
  zip_error_t error_{};
};
#endif

}  // namespace

std::unique_ptr<ArchiveReader> ZipArchive::Open(const std::string& path,
                                                std::uint64_t maxDirectory) {
#if defined(__unix__)
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return nullptr;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  auto file = std::make_unique<FileWithEnd>(fd, static_cast<std::uint64_t>(info.st_size));
  const auto readAt = [&file](std::uint64_t at, unsigned char* into, std::size_t size) {
    return file->ReadAt(at, into, size);
  };
  if (!file->ReadEnd() || !DirectoryWithin(file->Size(), readAt, maxDirectory)) return nullptr;
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_function_create(&FileWithEnd::Callback, file.get(), &error);
  if (source == nullptr) {
    zip_error_fini(&error);
    return nullptr;
  }
  file.release();  // the source's now, let go of when it is freed
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  zip_error_fini(&error);
  if (archive == nullptr) {
    zip_source_free(source);
    return nullptr;
  }
#else
  int error = 0;
  const std::filesystem::path file(std::u8string(path.begin(), path.end()));
  std::error_code failed;
  if (!std::filesystem::is_regular_file(file, failed)) return nullptr;
  const std::uint64_t length = std::filesystem::file_size(file, failed);
  std::ifstream in(file, std::ios::binary);
  const auto readAt = [&in](std::uint64_t at, unsigned char* into, std::size_t size) {
    in.clear();
    in.seekg(static_cast<std::streamoff>(at));
    in.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(size));
    return static_cast<std::size_t>(in.gcount()) == size;
  };
  if (failed || !in || !DirectoryWithin(length, readAt, maxDirectory)) return nullptr;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (archive == nullptr) return nullptr;
#endif
  return std::make_unique<ZipReader>(archive);
}

std::unique_ptr<ArchiveReader> ZipArchive::OpenBytes(std::span<const unsigned char> bytes,
                                                     std::uint64_t maxDirectory) {
  const auto readAt = [bytes](std::uint64_t at, unsigned char* into, std::size_t size) {
    if (at > bytes.size() || bytes.size() - at < size) return false;
    std::memcpy(into, bytes.data() + at, size);
    return true;
  };
  if (!DirectoryWithin(bytes.size(), readAt, maxDirectory)) return nullptr;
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
