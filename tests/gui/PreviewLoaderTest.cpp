// The preview loader on its own, with readers that wait, throw or answer: reads dropped as their
// rows leave the screen, a list emptied while its previews are read, a reader that throws.
#include <gtest/gtest.h>

#include <QImage>
#include <QObject>
#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui/EventLoop.h"
#include "qt/images/QtPreview.h"
#include "qt/list/PreviewLoader.h"

namespace quillmere::qt {
namespace {

// Previews named p0, p1, ... and the reader's record of which it read. The reader waits at a
// gate until the test opens it, then answers with a picture, or throws for a name in throws.
class Readers {
 public:
  ~Readers() { Open(); }
  platform::PicturePtr Preview(int at) {
    return std::make_shared<QtPreview>(folder_, "p" + std::to_string(at));
  }
  PreviewLoader::Reader Reader() {
    return [this, waited = future_](const QtPreview& preview) {
      const std::string name = preview.Path().substr(preview.Path().rfind('/') + 1);
      {
        const std::lock_guard lock(mutex_);
        started_.push_back(name);
      }
      waited.wait();
      if (throws.contains(name)) throw std::runtime_error("unreadable");
      QImage picture(4, 4, QImage::Format_RGB32);
      picture.fill(Qt::red);
      return picture;
    };
  }
  void Open() {
    std::call_once(opened_, [this] { gate_.set_value(); });
  }
  std::vector<std::string> Started() {
    const std::lock_guard lock(mutex_);
    return started_;
  }
  std::set<std::string> throws;

 private:
  std::shared_ptr<const PreviewFolder> folder_ =
      std::make_shared<PreviewFolder>(PreviewFolder{"/nowhere/", nullptr, nullptr});
  std::promise<void> gate_;
  std::shared_future<void> future_ = gate_.get_future().share();
  std::once_flag opened_;
  std::mutex mutex_;
  std::vector<std::string> started_;
};

struct Loaded {
  std::size_t row;
  bool read;  // a picture, not a null image
};

class PreviewLoaderTest : public ::testing::Test {
 protected:
  std::unique_ptr<PreviewLoader> Loader(int threads) {
    return std::make_unique<PreviewLoader>(
        receiver,
        [this](const platform::PicturePtr&, std::size_t row, const QImage& image) {
          loaded.push_back({row, !image.isNull()});
        },
        threads, readers.Reader());
  }
  std::vector<std::size_t> Rows() const {
    std::vector<std::size_t> rows;
    for (const Loaded& each : loaded) rows.push_back(each.row);
    return rows;
  }

  Readers readers;
  QObject receiver;
  std::vector<Loaded> loaded;
};

TEST_F(PreviewLoaderTest, ReadsTheRowsWantedInTurnAndNoneThatLeftTheScreenFirst) {
  auto loader = Loader(2);
  std::vector<platform::PicturePtr> previews;
  for (int at = 0; at < 8; ++at) previews.push_back(readers.Preview(at));
  for (std::size_t row = 0; row < 6; ++row) loader->Want(previews[row], row);
  loader->Want(previews[0], 0);  // drawn again: not asked twice
  ASSERT_TRUE(eventloop::WaitFor([&] { return readers.Started().size() == 2; }, 5000));
  EXPECT_EQ(loader->Pending(), 6u);
  EXPECT_EQ(loader->Waiting(), 4u);

  // Scrolled: rows 2 and 3 went, and row 7 came; the next drawing wants row 2 again.
  loader->Want(previews[7], 7);
  loader->DropHidden([](std::size_t row) { return row == 2 || row == 3; });
  EXPECT_FALSE(loader->Pending(previews[3].get()));
  EXPECT_TRUE(loader->Pending(previews[4].get()));
  loader->Want(previews[2], 2);
  EXPECT_EQ(loader->Pending(), 6u);

  readers.Open();
  ASSERT_TRUE(eventloop::WaitFor([&] { return loader->Pending() == 0; }, 5000));
  EXPECT_EQ(readers.Started(), (std::vector<std::string>{"p0", "p1", "p4", "p5", "p7", "p2"}));
  std::vector<std::size_t> rows = Rows();
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (std::vector<std::size_t>{0, 1, 2, 4, 5, 7}));
}

TEST_F(PreviewLoaderTest, AListEmptiedWhileItsPreviewsAreReadGetsNoneOfThem) {
  auto loader = Loader(2);
  const platform::PicturePtr kept = readers.Preview(0);
  for (int at = 0; at < 5; ++at) loader->Want(at == 0 ? kept : readers.Preview(at), at);
  ASSERT_TRUE(eventloop::WaitFor([&] { return readers.Started().size() == 2; }, 5000));

  loader->Cancel();
  EXPECT_EQ(loader->Pending(), 0u);
  EXPECT_EQ(loader->Waiting(), 0u);
  // The next list shows the first preview again, at another row, while it is still being read.
  loader->Want(kept, 9);
  EXPECT_EQ(loader->Pending(), 1u);
  readers.Open();
  eventloop::Pump(300);
  EXPECT_EQ(readers.Started().size(), 2u) << "a read of the emptied list was begun";
  ASSERT_EQ(loaded.size(), 1u) << "a picture of the emptied list was given";
  EXPECT_EQ(loaded[0].row, 9u);
  EXPECT_TRUE(loaded[0].read);
}

TEST_F(PreviewLoaderTest, AReaderThatThrowsGivesAPictureThatCouldNotBeRead) {
  auto loader = Loader(4);
  readers.throws = {"p1"};
  for (int at = 0; at < 3; ++at) loader->Want(readers.Preview(at), at);
  readers.Open();
  ASSERT_TRUE(eventloop::WaitFor([&] { return loader->Pending() == 0; }, 5000));
  ASSERT_EQ(loaded.size(), 3u);
  for (const Loaded& each : loaded) EXPECT_EQ(each.read, each.row != 1) << each.row;
}

TEST_F(PreviewLoaderTest, GoneItGivesNothingAndWaitsForNoRead) {
  auto loader = Loader(2);
  for (int at = 0; at < 4; ++at) loader->Want(readers.Preview(at), at);
  ASSERT_TRUE(eventloop::WaitFor([&] { return readers.Started().size() == 2; }, 5000));
  const auto start = std::chrono::steady_clock::now();
  loader.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
  readers.Open();
  eventloop::Pump(200);
  EXPECT_TRUE(loaded.empty());
  EXPECT_EQ(readers.Started().size(), 2u);
}

}  // namespace
}  // namespace quillmere::qt
