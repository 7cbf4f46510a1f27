// Reads the list's previews, bitmaps and packages' thumbnails alike, off the window's thread on a
// small bounded pool: the rows the view draws, in the order it draws them, and none that have
// left the screen before their read began. The window never waits on a read.
#pragma once

#include <QImage>
#include <QObject>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "core/ports/Picture.h"
#include "qt/reading/ReadingPool.h"

namespace quillmere::qt {

class QtPreview;

class PreviewLoader {
 public:
  // Given, on the receiver's thread, each preview read and the row it was wanted for: its
  // picture, or a null image when it could not be read.
  using Loaded = std::function<void(const platform::PicturePtr& preview, std::size_t row,
                                    const QImage& image)>;
  // Reads and decodes one preview, on a reader's thread; may throw, which counts as a preview
  // that could not be read.
  using Reader = std::function<QImage(const QtPreview& preview)>;

  // Reads with the preview's own decoding unless another reader is given.
  PreviewLoader(QObject& receiver, Loaded loaded, int threads = 4, Reader read = {});
  // Reads under way end on their own threads, unwaited; what they give goes nowhere.
  ~PreviewLoader();
  PreviewLoader(const PreviewLoader&) = delete;
  PreviewLoader& operator=(const PreviewLoader&) = delete;

  // The preview (a QtPreview) drawn at row: read after those wanted before it, unless it is
  // already to come.
  void Want(const platform::PicturePtr& preview, std::size_t row);
  // Drops the reads not yet begun whose rows hidden(row) says; drawn again, they are wanted
  // again. hidden may ask the view, which may want more.
  void DropHidden(const std::function<bool(std::size_t row)>& hidden);
  // The rows are gone (the list was emptied): no read of them is begun, and what those under way
  // give is dropped, unless their preview is wanted again meanwhile.
  void Cancel();

  // Whether this preview's picture is still to come.
  bool Pending(const platform::Picture* preview) const;
  // How many pictures are still to come, and how many of those wait for a reader.
  std::size_t Pending() const;
  std::size_t Waiting() const { return pool_.Waiting(); }

 private:
  struct Read {
    enum class State {
      kWanted,     // asked of the pool: waiting for a reader, or being read
      kCancelled,  // being read for rows that are gone: its picture is dropped
    };
    platform::PicturePtr preview;
    std::size_t row = 0;
    State state = State::kWanted;
  };
  void Finished(std::uint64_t id, const QImage& image);

  Loaded loaded_;
  Reader read_;
  // Every read asked of the pool and not yet answered or dropped, by its job's id; the wanted
  // ones by their preview too.
  std::unordered_map<std::uint64_t, Read> reads_;
  std::unordered_map<const platform::Picture*, std::uint64_t> wanted_;
  std::uint64_t lastId_ = 0;
  ReadingPool pool_;
};

}  // namespace quillmere::qt
