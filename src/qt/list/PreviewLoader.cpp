/*
 * Queues preview reads on a ReadingPool and hands each finished picture back through the Loaded
 * callback. Want records a read under a fresh id in reads_, and by preview in wanted_. The pool
 * runs the work on a reader's thread, and done calls Finished on the receiver's thread. DropHidden
 * and Cancel remove reads the pool has not yet begun. Cancel only marks reads already under way as
 * cancelled, so Finished later discards what they give.
 */
#include "qt/list/PreviewLoader.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "qt/images/QtPreview.h"

namespace quillmere::qt {

PreviewLoader::PreviewLoader(QObject& receiver, Loaded loaded, int threads, Reader read)
    : loaded_(std::move(loaded)),
      read_(read ? std::move(read)
                 : Reader([](const QtPreview& preview) { return preview.Decode(); })),
      pool_(receiver, threads) {}

PreviewLoader::~PreviewLoader() = default;

void PreviewLoader::Want(const platform::PicturePtr& preview, std::size_t row) {
  // Already wanted: its read is queued or running, so a second is not started, and the row it was
  // first wanted for stands.
  if (wanted_.contains(preview.get())) return;
  // Still being read for rows that went: its picture is wanted after all.
  for (auto& [id, read] : reads_) {
    // A read cancelled by Cancel but still running is revived in place rather than started twice.
    if (read.preview == preview) {
      read.state = Read::State::kWanted;
      read.row = row;
      wanted_.emplace(preview.get(), id);
      return;
    }
  }
  const std::uint64_t id = ++lastId_;
  reads_.emplace(id, Read{preview, row, Read::State::kWanted});
  wanted_.emplace(preview.get(), id);
  // The picture goes from the reader's thread to the receiver's in this, which only the job
  // touches until its done.
  auto image = std::make_shared<QImage>();
  pool_.Start({.work =
                   [read = read_, preview, image] {
                     try {
                       *image = read(static_cast<const QtPreview&>(*preview));
                     } catch (...) {
                       *image = QImage();  // a preview that could not be read
                     }
                   },
               .done = [this, id, image] { Finished(id, *image); },
               .id = id});
}

void PreviewLoader::Finished(std::uint64_t id, const QImage& image) {
  const auto found = reads_.find(id);
  if (found == reads_.end()) return;
  // Moved out and erased before loaded_ runs, so the callback finds the preview no longer pending.
  const Read read = std::move(found->second);
  reads_.erase(found);
  if (read.state == Read::State::kCancelled) return;
  wanted_.erase(read.preview.get());
  loaded_(read.preview, read.row, image);
}

void PreviewLoader::DropHidden(const std::function<bool(std::size_t row)>& hidden) {
  if (pool_.Waiting() == 0) return;
  const std::vector<std::uint64_t> dropped = pool_.Drop([&](std::uint64_t id) {
    const auto found = reads_.find(id);
    if (found == reads_.end() || found->second.state == Read::State::kCancelled) return true;
    const std::size_t row = found->second.row;  // hidden may want more, and so move reads_
    return hidden(row);
  });
  for (const std::uint64_t id : dropped) {
    const auto found = reads_.find(id);
    if (found == reads_.end()) continue;
    if (found->second.state == Read::State::kWanted) wanted_.erase(found->second.preview.get());
    reads_.erase(found);
  }
}

void PreviewLoader::Cancel() {
  // Queued reads are dropped outright; those already running stay in reads_ as cancelled, so
  // Finished can recognise and discard them.
  for (const std::uint64_t id : pool_.Drop([](std::uint64_t) { return true; })) reads_.erase(id);
  for (auto& [id, read] : reads_) read.state = Read::State::kCancelled;
  wanted_.clear();
}

bool PreviewLoader::Pending(const platform::Picture* preview) const {
  return wanted_.contains(preview);
}

std::size_t PreviewLoader::Pending() const {
  return static_cast<std::size_t>(std::count_if(reads_.begin(), reads_.end(), [](const auto& each) {
    return each.second.state == Read::State::kWanted;
  }));
}

}  // namespace quillmere::qt
