// The thumbnails that templates carry, read from real archives on the disk and decoded: a table
// of packages good and broken, each drawn as its thumbnail or as the default picture.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QtEndian>
#include <array>
#include <filesystem>
#include <fstream>

#include "core/templates/Previews.h"
#include "core/templates/Thumbnails.h"
#include "fakes/ExpectError.h"
#include "gui/Packages.h"
#include "gui/QtTestTree.h"
#include "qt/images/PreviewDecoder.h"
#include "qt/images/QtPictureLoader.h"
#include "qt/images/QtPreview.h"
#include "zip/ZipArchive.h"

namespace quillmere::qt {
namespace {

std::uint32_t Crc32(const QByteArray& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

QByteArray Chunk(const char* type, const QByteArray& data) {
  QByteArray chunk(4, '\0');
  qToBigEndian<std::uint32_t>(static_cast<std::uint32_t>(data.size()), chunk.data());
  const QByteArray typed = QByteArray(type) + data;
  chunk += typed;
  QByteArray crc(4, '\0');
  qToBigEndian<std::uint32_t>(Crc32(typed), crc.data());
  return chunk + crc;
}

// A grey PNG that claims side x side pixels, with the data of its first rows only: what a
// decoder would need side x side x 4 bytes for.
QByteArray HugePng(std::uint32_t side) {
  QByteArray header(13, '\0');
  qToBigEndian<std::uint32_t>(side, header.data());
  qToBigEndian<std::uint32_t>(side, header.data() + 4);
  header[8] = 8;  // bits per sample; grey, no interlacing
  const QByteArray rows = qCompress(QByteArray(16 * (1 + static_cast<qsizetype>(side)), '\0'))
                              .mid(4);  // the zlib stream without Qt's length
  return QByteArray("\x89PNG\r\n\x1A\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", rows) +
         Chunk("IEND", {});
}

// The archive with the stated uncompressed size of one entry changed in both its headers: a
// bomb that claims to be small.
QByteArray Understated(QByteArray zip, const std::string& entry, std::uint32_t size) {
  const QByteArray name = QByteArray::fromStdString(entry);
  for (const auto& [signature, sizeAt, nameAt] : std::array<std::tuple<const char*, int, int>, 2>{
           {{"PK\x03\x04", 22, 30}, {"PK\x01\x02", 24, 46}}}) {
    for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 4)) {
      if (zip.mid(at + nameAt, name.size()) == name) {
        qToLittleEndian<std::uint32_t>(size, zip.data() + at + sizeAt);
      }
    }
  }
  return zip;
}

// The archive with ZIP64 end records, as some writers make them for any archive: the end record
// sends the reader to a ZIP64 record, which states the directory, here with this many entries.
QByteArray AsZip64(const QByteArray& zip, std::uint64_t entries) {
  const qsizetype end = zip.size() - 22;  // an end record without a comment
  const auto directory = qFromLittleEndian<std::uint32_t>(zip.constData() + end + 12);
  const auto offset = qFromLittleEndian<std::uint32_t>(zip.constData() + end + 16);
  QByteArray record("PK\x06\x06", 4), locator("PK\x06\x07", 4), last("PK\x05\x06", 4);
  const auto put = [](QByteArray& bytes, auto value) {
    QByteArray field(sizeof value, '\0');
    qToLittleEndian(value, field.data());
    bytes += field;
  };
  put(record, std::uint64_t{44});  // the size of the rest of the record
  put(record, std::uint16_t{45});  // made by and needs ZIP64
  put(record, std::uint16_t{45});
  put(record, std::uint64_t{0});  // disks
  put(record, entries);
  put(record, entries);
  put(record, std::uint64_t{directory});
  put(record, std::uint64_t{offset});
  put(locator, std::uint32_t{0});
  put(locator, static_cast<std::uint64_t>(end));
  put(locator, std::uint32_t{1});
  put(last, std::uint32_t{0});
  put(last, std::uint32_t{0xFFFFFFFF});  // entries on the disk and in all
  put(last, std::uint32_t{0xFFFFFFFF});  // the directory's size
  put(last, std::uint32_t{0xFFFFFFFF});  // and offset
  put(last, std::uint16_t{0});           // no comment
  return zip.left(end) + record + locator + last;
}

struct Case {
  const char* what;
  const char* name;
  QByteArray bytes;
  QColor thumbnail;  // invalid: the default picture
};

class Thumbnails : public ::testing::Test {
 protected:
  // The picture drawn for a template file: its thumbnail decoded, or null for the default.
  QImage Drawn(const std::string& name) {
    const std::string path = dir.Path() + "/" + name;
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0);
    const auto preview = std::dynamic_pointer_cast<const QtPreview>(loader.LoadThumbnail(
        path, {name, platform::FileEntry::Kind::Unknown, std::nullopt}, nullptr));
    EXPECT_TRUE(preview);
    return preview ? preview->Decode() : QImage();
  }

  test::QtTestTree dir;
  QtPictureLoader loader;
};

TEST_F(Thumbnails, EachPackageShowsItsThumbnailOrTheDefaultPicture) {
  const QByteArray good = test::OpenDocumentTemplate(Qt::red);
  const QByteArray png = test::PictureBytes({300, 200}, Qt::green, "PNG");
  const QByteArray jpeg = test::PictureBytes({256, 256}, Qt::blue, "JPEG");
  const QByteArray emf = QByteArray("\x01\x00\x00\x00", 4) + QByteArray(100, ' ');
  // Pictures that decode, made large by what follows their end.
  const QByteArray small = test::PictureBytes({64, 64}, Qt::yellow, "PNG");
  QByteArray noise(qsizetype{1200} * 1024, '\0');
  QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
  noise.replace(0, small.size(), small);
  const QByteArray bomb = small + QByteArray(40 << 20, '\0');
  const QByteArray bombed = test::ZipBytes({{"Thumbnails/thumbnail.png", bomb}});
  // A directory over a megabyte: its thumbnail among parts of very long names.
  std::vector<test::PackageEntry> crowded = {
      {"Thumbnails/thumbnail.png", test::PictureBytes({64, 64}, Qt::red, "PNG")}};
  for (char c = 'a'; c < 'a' + 20; ++c) crowded.push_back({std::string(60000, c), "x"});

  const std::vector<Case> cases = {
      {"good OpenDocument", "活動企劃.ott", good, Qt::red},
      {"Office Open XML, a PNG", "提案.potx",
       test::OfficeOpenXmlTemplate("docProps/thumbnail.png", {{"docProps/thumbnail.png", png}}),
       Qt::green},
      {"Office Open XML, a JPEG", "報告.DOTX",
       test::OfficeOpenXmlTemplate("/docProps/thumbnail.jpeg", {{"docProps/thumbnail.jpeg", jpeg}}),
       Qt::blue},
      {"no thumbnail", "無.ots", test::ZipBytes({{"content.xml", "<x/>"}}), {}},
      {"an EMF thumbnail",
       "圖.xltx",
       test::OfficeOpenXmlTemplate("docProps/thumbnail.emf", {{"docProps/thumbnail.emf", emf}}),
       {}},
      {"a relationship leaving the package",
       "外.dotm",
       test::OfficeOpenXmlTemplate("../outside.png", {{"../outside.png", png}}),
       {}},
      {"a truncated archive", "斷.ott", good.left(good.size() / 2), {}},
      {"a thumbnail cut short",
       "短.ott",
       test::ZipBytes({{"Thumbnails/thumbnail.png", png.left(png.size() / 2)}}),
       {}},
      {"not an archive", "文字.otp", "just some text, no zip at all", {}},
      {"empty", "空.ott", "", {}},
      {"a zip bomb", "炸彈.ott", bombed, {}},
      {"a zip bomb that understates its size",
       "謊.ott",
       Understated(bombed, "Thumbnails/thumbnail.png", 4096),
       {}},
      {"over a megabyte compressed",
       "大.ott",
       test::ZipBytes({{"Thumbnails/thumbnail.png", noise, true}}),
       {}},
      {"ZIP64 end records", "大時代.ott", AsZip64(good, 3), Qt::red},
      {"a directory over a megabyte", "擠.ott", test::ZipBytes(crowded), {}},
      {"a ZIP64 directory that claims a million entries", "萬.ott", AsZip64(good, 1000000), {}},
      {"a ZIP64 directory over a megabyte",
       "擠64.ott",
       AsZip64(test::ZipBytes(crowded), crowded.size()),
       {}},
      {"30,000 x 30,000 pixels",
       "巨.ott",
       test::ZipBytes({{"Thumbnails/thumbnail.png", HugePng(30000)}}),
       {}},
  };
  // Something to find for a target that leaves the package.
  dir.Write("outside.png", png);
  for (const Case& c : cases) dir.Write(QString::fromUtf8(c.name), c.bytes);
  ASSERT_EQ(::mkfifo((dir.Path() + "/管.ott").c_str(), 0600), 0);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QImage drawn = Drawn(c.name);
    if (!c.thumbnail.isValid()) {
      EXPECT_TRUE(drawn.isNull());
      continue;
    }
    EXPECT_FALSE(drawn.isNull());
    if (drawn.isNull()) continue;
    EXPECT_EQ(drawn.size(), QSize(kPreviewSide, kPreviewSide));
    const QColor centre = drawn.pixelColor(kPreviewSide / 2, kPreviewSide / 2);
    EXPECT_NEAR(centre.red(), c.thumbnail.red(), 8);
    EXPECT_NEAR(centre.green(), c.thumbnail.green(), 8);
    EXPECT_NEAR(centre.blue(), c.thumbnail.blue(), 8);
  }
  SCOPED_TRACE("a FIFO");
  EXPECT_TRUE(Drawn("管.ott").isNull());
}

TEST_F(Thumbnails, APictureWithAPaletteIsFittedInFullColour) {
  // The sample slide's thumbnail, as LibreOffice saves one: 8 bits a pixel, a palette. Its white
  // paper above the coloured band stays even, never dithered into specks.
  const std::string sample =
      std::filesystem::path(QUILLMERE_CATEGORY_PAGE).parent_path().parent_path() /
      "samples/Templates/PowerPoint/簡報/活動企劃.otp";
  std::ifstream in(sample, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_FALSE(bytes.empty());
  dir.Write("slide.otp", QByteArray::fromStdString(bytes));
  const QImage drawn = Drawn("slide.otp");
  ASSERT_FALSE(drawn.isNull());
  for (int y = 20; y < 30; ++y) {
    for (int x = 10; x < 90; ++x) {
      ASSERT_GE(drawn.pixelColor(x, y).lightness(), 248) << x << "," << y;
    }
  }
}

// The archive's bounds hold to the byte: a directory as large as the bound is read, one byte
// more is not; an entry as large as its bounds, packed and unpacked, is read, one byte more is
// not.
TEST_F(Thumbnails, TheArchivesBoundsHoldToTheByte) {
  const QByteArray picture = test::PictureBytes({64, 64}, Qt::red, "PNG");
  const QByteArray zip = test::ZipBytes(
      {{"content.xml", QByteArray(5000, 'x')}, {"Thumbnails/thumbnail.png", picture}});
  const std::string path = dir.Path() + "/bounds.ott";
  dir.Write("bounds.ott", zip);
  // The end record (no comment) gives the directory's size and place; the thumbnail's entry is
  // the second in it.
  const qsizetype end = zip.size() - 22;
  ASSERT_EQ(zip.mid(end, 4), QByteArray("PK\x05\x06"));
  const auto directorySize = qFromLittleEndian<std::uint32_t>(zip.constData() + end + 12);
  qsizetype entry = qFromLittleEndian<std::uint32_t>(zip.constData() + end + 16);
  entry += 46 + qFromLittleEndian<std::uint16_t>(zip.constData() + entry + 28) +
           qFromLittleEndian<std::uint16_t>(zip.constData() + entry + 30) +
           qFromLittleEndian<std::uint16_t>(zip.constData() + entry + 32);
  ASSERT_EQ(zip.mid(entry, 4), QByteArray("PK\x01\x02"));
  const auto packed = qFromLittleEndian<std::uint32_t>(zip.constData() + entry + 20);
  const auto unpacked = qFromLittleEndian<std::uint32_t>(zip.constData() + entry + 24);
  ASSERT_EQ(unpacked, static_cast<std::uint32_t>(picture.size()));

  platform::ZipArchive archives;
  EXPECT_FALSE(archives.Open(path, directorySize - 1)) << "a directory a byte over the bound";
  const auto reader = archives.Open(path, directorySize);
  ASSERT_TRUE(reader) << "a directory as large as the bound";
  const std::string name = "Thumbnails/thumbnail.png";
  EXPECT_EQ(reader->Read(name, packed, unpacked), picture.toStdString());
  EXPECT_FALSE(reader->Read(name, packed - 1, unpacked)) << "packed, a byte over";
  EXPECT_FALSE(reader->Read(name, packed, unpacked - 1)) << "unpacked, a byte over";
}

// The bytes this thread has read from files so far.
std::uint64_t BytesReadHere() {
  std::ifstream io("/proc/thread-self/io");
  std::string field;
  std::uint64_t value = 0;
  while (io >> field >> value) {
    if (field == "rchar:") return value;
  }
  return 0;
}

// On a file server every read is a round trip: a package's end, where its end records and (in a
// template) most of it lie, is read once for its thumbnail, not once to check its bounds and
// again by libzip.
TEST_F(Thumbnails, APackagesEndIsReadOnce) {
  if (!std::ifstream("/proc/thread-self/io")) GTEST_SKIP() << "no count of a thread's reads";
  const QByteArray picture = test::PictureBytes({64, 64}, Qt::red, "PNG");
  QByteArray noise(qsizetype{300} * 1024, '\0');
  for (char& byte : noise) byte = static_cast<char>(QRandomGenerator::global()->generate());
  struct Package {
    const char* what;
    QByteArray bytes;
    std::uint64_t readAtMost;  // besides the thread's look at its own count
  };
  const QByteArray small = test::OpenDocumentTemplate(Qt::red);
  // The thumbnail first, far from the end.
  const QByteArray large =
      test::ZipBytes({{"Thumbnails/thumbnail.png", picture}, {"content.xml", noise}});
  constexpr std::uint64_t kEnd = 22 + 0xFFFF + 20 + 1;  // where libzip looks for the end records
  const Package packages[] = {
      {"a template, whole within its end", small, static_cast<std::uint64_t>(small.size())},
      {"a large package", large, kEnd + static_cast<std::uint64_t>(picture.size()) + 1024},
  };
  platform::ZipArchive archives;
  for (const Package& package : packages) {
    SCOPED_TRACE(package.what);
    dir.Write("package.ott", package.bytes);
    const std::string path = dir.Path() + "/package.ott";
    const std::uint64_t before = BytesReadHere();
    const auto thumbnail = ReadThumbnail(archives, path);
    const std::uint64_t read = BytesReadHere() - before;
    ASSERT_TRUE(thumbnail);
    EXPECT_LE(read, package.readAtMost + 512) << "of " << package.bytes.size() << " bytes";
  }
}

// A thumbnail is drawn as the collection's bitmaps draw a template: a page of the thumbnail's
// shape as large as the square allows, on white, in a one-pixel grey frame with a one-pixel
// shadow along its right and lower edges, centred on a transparent square.
TEST(ThumbnailAsPage, IsFramedLikeTheBitmapsPagesWhateverItsShape) {
  const QColor frame(0x8C, 0x8C, 0x8C), shadow(0xC8, 0xC8, 0xC8);
  struct Shape {
    const char* what;
    QSize size;
    QColor colour;
    QRect frame;  // the frame's outer edge
  };
  const Shape shapes[] = {
      {"square", {256, 256}, Qt::red, {1, 1, 98, 98}},
      {"a landscape slide", {300, 200}, Qt::green, {1, 17, 98, 66}},
      {"a portrait page", {378, 475}, Qt::blue, {11, 1, 78, 98}},
      {"smaller than the square", {40, 30}, Qt::yellow, {1, 13, 98, 74}},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    const QImage drawn =
        DecodeThumbnail(test::PictureBytes(shape.size, shape.colour, "PNG"), "png");
    ASSERT_EQ(drawn.size(), QSize(kPreviewSide, kPreviewSide));
    const QRect f = shape.frame;
    const int midX = f.center().x(), midY = f.center().y();
    EXPECT_EQ(drawn.pixelColor(0, 0).alpha(), 0) << "the square around the page";
    EXPECT_EQ(drawn.pixelColor(f.left() - 1, midY).alpha(), 0);
    EXPECT_EQ(drawn.pixelColor(midX, f.top() - 1).alpha(), 0);
    for (const QPoint edge : {QPoint(f.left(), midY), QPoint(f.right(), midY),
                              QPoint(midX, f.top()), QPoint(midX, f.bottom())}) {
      EXPECT_EQ(drawn.pixelColor(edge), frame) << edge.x() << "," << edge.y();
    }
    EXPECT_EQ(drawn.pixelColor(f.right() + 1, midY), shadow);
    EXPECT_EQ(drawn.pixelColor(midX, f.bottom() + 1), shadow);
    // The shadow starts two pixels in from the frame's corners, as the bitmaps' does.
    EXPECT_EQ(drawn.pixelColor(f.right() + 1, f.top() + 1).alpha(), 0);
    EXPECT_EQ(drawn.pixelColor(f.left() + 1, f.bottom() + 1).alpha(), 0);
    EXPECT_EQ(drawn.pixelColor(f.right() + 1, f.top() + 2), shadow);
    EXPECT_EQ(drawn.pixelColor(f.left() + 2, f.bottom() + 1), shadow);
    if (f.right() + 2 < kPreviewSide) {
      EXPECT_EQ(drawn.pixelColor(f.right() + 2, midY).alpha(), 0);
    }
    // The picture fills the page inside the frame.
    for (const QPoint inside : {QPoint(f.left() + 1, f.top() + 1), QPoint(midX, midY),
                                QPoint(f.right() - 1, f.bottom() - 1)}) {
      EXPECT_EQ(drawn.pixelColor(inside).rgb(), shape.colour.rgb())
          << inside.x() << "," << inside.y();
    }
  }
  // A picture with transparent parts is on white paper, not on the list's background.
  QImage clear(64, 64, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  clear.save(&buffer, "PNG");
  const QImage paper = DecodeThumbnail(bytes, "png");
  ASSERT_FALSE(paper.isNull());
  EXPECT_EQ(paper.pixelColor(50, 50), QColor(Qt::white));
}

TEST_F(Thumbnails, TheListingAloneRefusesWhatCannotBeAnArchive) {
  using Kind = platform::FileEntry::Kind;
  ListedPreviews listed{loader};
  struct Listed {
    Kind kind;
    std::optional<std::uint64_t> size;
  };
  for (const Listed entry :
       {Listed{Kind::Other, std::nullopt}, Listed{Kind::Regular, 21}, Listed{Kind::Regular, 0}}) {
    EXPECT_RUNTIME_ERROR(
        listed.LoadThumbnail("/c/a.ott", {"a.ott", entry.kind, entry.size}, nullptr),
        errors::kInvalidPicture);
  }
  EXPECT_NO_THROW(listed.LoadThumbnail("/c/a.ott", {"a.ott", Kind::Regular, 22}, nullptr));
}

}  // namespace
}  // namespace quillmere::qt
