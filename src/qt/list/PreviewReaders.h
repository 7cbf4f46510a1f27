// Reads previews off the window's thread, on a small bounded pool, so that a slow folder never
// holds up the window. Nothing ever waits on a read, not even closing the window: a read that
// never ends (a file server that stopped answering) holds one of the pool's threads, not the
// window.
#pragma once

#include <QImage>
#include <QObject>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "core/ports/Picture.h"

namespace quillmere::qt {

class PreviewReaders {
 public:
  // A preview to read, and the row of the view that shows it.
  struct Read {
    platform::PicturePtr preview;
    std::size_t row = 0;
  };
  // Given the picture a read made: null when the preview could not be read.
  using Done = std::function<void(const platform::PicturePtr& preview, const QImage& picture)>;

  // The reads' pictures go to done, on the receiver's thread, while both the receiver and these
  // readers are there.
  PreviewReaders(QObject& receiver, Done done, int threads = 2);
  // Drops the reads not yet begun; those being read end on their own threads, unwaited, and
  // their pictures go nowhere. A read holds what it reads (its preview), so nothing it touches
  // goes from under it.
  ~PreviewReaders();
  PreviewReaders(const PreviewReaders&) = delete;
  PreviewReaders& operator=(const PreviewReaders&) = delete;

  // Reads after those waiting: the view asks for its rows in the order it draws them.
  void Queue(Read read);
  // Drops the reads not yet begun whose rows drop(row) says, and tells which previews they were.
  // drop is asked without the readers' lock held: it may ask the view, which may queue.
  std::vector<platform::PicturePtr> Drop(const std::function<bool(std::size_t row)>& drop);
  // How many reads wait, and how many are being read now.
  std::size_t Waiting() const;
  std::size_t Reading() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace quillmere::qt
