// The bounds of the picture loader and the preview reader, each on its own: what the listing
// already shows to be no preview is refused when the list is filled, and what the file turns
// out to be when it is drawn (grown past the bound, a pipe) is never read without end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <chrono>
#include <future>

#include "core/runtime/RuntimeError.h"
#include "core/templates/Previews.h"
#include "fakes/ExpectError.h"
#include "gui/QtTestTree.h"
#include "qt/images/PreviewDecoder.h"
#include "qt/images/QtPictureLoader.h"
#include "qt/images/QtPreview.h"

namespace quillmere::qt {
namespace {

using Kind = platform::FileEntry::Kind;

QByteArray RedBitmap() {
  QImage image(kPreviewSide, kPreviewSide, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes;
}

class PreviewLimits : public ::testing::Test {
 protected:
  std::string Path(const char* name) const { return (dir.path() + "/" + name).toStdString(); }
  std::string Write(const char* name, const QByteArray& bytes) {
    QFile file(QString::fromStdString(Path(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return Path(name);
  }
  // The picture the loader gives for a file the listing describes so; null when it refuses.
  std::shared_ptr<const QtPreview> Load(const std::string& path, Kind kind,
                                        std::optional<std::uint64_t> size) {
    std::shared_ptr<const QtPreview> picture;
    const auto error = test::ErrorRaisedBy([&] {
      picture = std::dynamic_pointer_cast<const QtPreview>(
          listed.LoadPicture(path, {path.substr(path.rfind('/') + 1), kind, size}, nullptr));
    });
    // A refusal is an invalid picture, never another error.
    if (error) {
      EXPECT_TRUE(test::IsRuntimeError(error, errors::kInvalidPicture));
    }
    return picture;
  }

  quillmere::test::QtTestTree dir;
  QtPictureLoader loader;
  // As the template list asks for them: judged from the listing first.
  ListedPreviews listed{loader};
};

TEST_F(PreviewLimits, TheListingAloneRefusesWhatCannotBeAPreview) {
  // Where the listing gives sizes (on Windows it does), sizes outside a bitmap's are refused
  // before the file is touched, as are pipes, devices and folders.
  const std::string file = Write("aDOT.BMP", RedBitmap());
  const auto limit = static_cast<std::uint64_t>(kPreviewMemoryLimit);
  struct {
    Kind kind;
    std::optional<std::uint64_t> size;
    bool loaded;
  } const cases[] = {
      {Kind::Regular, std::nullopt, true}, {Kind::Unknown, std::nullopt, true},
      {Kind::Regular, 26, true},           {Kind::Regular, limit, true},
      {Kind::Regular, 25, false},          {Kind::Regular, 0, false},
      {Kind::Regular, limit + 1, false},   {Kind::Other, std::nullopt, false},
      {Kind::Other, 30000, false},
  };
  for (const auto& each : cases) {
    const auto preview = Load(file, each.kind, each.size);
    EXPECT_EQ(preview != nullptr, each.loaded)
        << static_cast<int>(each.kind) << " " << each.size.value_or(999);
    if (preview) {
      EXPECT_FALSE(preview->Decode().isNull());
    }
  }
}

TEST_F(PreviewLimits, AFileGrownPastTheBoundAfterTheListingIsNotRead) {
  // Listed as a good bitmap, then grown (a sparse file: nothing is written) before it is drawn.
  const std::string file = Write("grownDOT.BMP", RedBitmap());
  const auto preview = Load(file, Kind::Regular, std::nullopt);
  ASSERT_NE(preview, nullptr);
  ASSERT_EQ(preview->Decode().pixelColor(50, 50), QColor(Qt::red));
  ASSERT_EQ(::truncate(file.c_str(), kPreviewMemoryLimit + 1), 0);
  EXPECT_TRUE(preview->Decode().isNull());
  // Back within the bound it is a picture again.
  ASSERT_EQ(::truncate(file.c_str(), kPreviewMemoryLimit), 0);
  EXPECT_FALSE(preview->Decode().isNull());
}

TEST_F(PreviewLimits, APipeInThePlaceOfAPreviewIsNeverWaitedOn) {
  // A listing that could not tell the kind, then a named pipe with no writer where the preview
  // was: reading it must not wait for a writer that never comes.
  const std::string file = Path("pipeDOT.BMP");
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  const auto preview = Load(file, Kind::Unknown, std::nullopt);
  ASSERT_NE(preview, nullptr);
  auto decoded = std::async(std::launch::async, [&] { return preview->Decode(); });
  const bool answered = decoded.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  if (!answered) {
    // Lets the stuck reader go, so the test ends.
    const int writer = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  }
  EXPECT_TRUE(answered) << "the reader waited on the pipe";
  EXPECT_TRUE(decoded.get().isNull());
}

}  // namespace
}  // namespace quillmere::qt
