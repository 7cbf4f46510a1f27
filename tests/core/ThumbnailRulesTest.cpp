// Which thumbnail a template's package carries, read through a fake archive.
#include <gtest/gtest.h>

#include <map>

#include "core/templates/Thumbnails.h"

namespace quillmere {
namespace {

// Entry contents that the tests compare back byte for byte, and whose reported kind tells which
// entry was read.
const std::string kPng = std::string("\x89PNG\r\n\x1A\n", 8) + "pixels";
const std::string kJpeg = "\xFF\xD8\xFF\xE0jfif";
// Stored as a package's thumbnail where ReadThumbnail must give nothing, even when the target's
// name ends in a picture's extension.
const std::string kEmf = std::string("\x01\x00\x00\x00", 4) + " EMF";

// The one relationship type taken as the thumbnail; an officeDocument relationship next to it must
// be passed over.
constexpr const char* kThumbnailType =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/thumbnail";

// One Read as the fake logs it, compared whole through the defaulted equality so that both bounds
// are checked.
struct Asked {
  std::string entry;
  std::uint64_t maxCompressed, maxUncompressed;
  bool operator==(const Asked&) const = default;
};

// One archive by path: its entries, and every read asked of it.
class FakeArchive : public platform::Archive {
 public:
  // Logs the path and the directory bound before looking at isArchive, so a package that fails to
  // open still shows in opened. The reader refers back to this archive and must not outlive it.
  std::unique_ptr<platform::ArchiveReader> Open(const std::string& path,
                                                std::uint64_t maxDirectory) override {
    opened.push_back(path);
    directoryBounds.push_back(maxDirectory);
    if (!isArchive) return nullptr;
    return std::make_unique<Reader>(*this);
  }
  // Entry name to its bytes; a Read of any other name gives nullopt.
  std::map<std::string, std::string> entries;
  bool isArchive = true;
  std::vector<std::string> opened;
  std::vector<std::uint64_t> directoryBounds;
  std::vector<Asked> asked;

 private:
  // Logs each Read before looking it up, so reads of absent entries are seen too. It ignores both
  // bounds; tests check them only through asked.
  struct Reader : platform::ArchiveReader {
    explicit Reader(FakeArchive& archive) : archive(archive) {}
    std::optional<std::string> Read(const std::string& entry, std::uint64_t maxCompressed,
                                    std::uint64_t maxUncompressed) override {
      archive.asked.push_back({entry, maxCompressed, maxUncompressed});
      const auto found = archive.entries.find(entry);
      if (found == archive.entries.end()) return std::nullopt;
      return found->second;
    }
    FakeArchive& archive;
  };
};

// Wraps relationship elements in the package's relationships root, after an XML declaration.
std::string Rels(const std::string& relationships) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
         "<Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
         relationships + "</Relationships>";
}
// One self-closing element whose Id is always rId1; `more` goes after Target, as in
// TargetMode="External".
std::string Rel(const std::string& type, const std::string& target, const std::string& more = "") {
  return "<Relationship Id=\"rId1\" Type=\"" + type + "\" Target=\"" + target + "\"" + more + "/>";
}

// A target is kept only when it names a part inside the package. A leading slash is dropped, "."
// and ".." are collapsed and doubled slashes merged, e.g. "./docProps/../docProps//t.png" becomes
// "docProps/t.png". Percent escapes and XML references are decoded.
TEST(ThumbnailTarget, IsTheThumbnailRelationshipsTargetWithinThePackage) {
  const std::string office =
      Rel("http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument",
          "word/document.xml");
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {Rels(office + Rel(kThumbnailType, "docProps/thumbnail.jpeg")), "docProps/thumbnail.jpeg"},
      {Rels(Rel(kThumbnailType, "/docProps/thumbnail.png")), "docProps/thumbnail.png"},
      {Rels(Rel(kThumbnailType, "./docProps/../docProps//t.png")), "docProps/t.png"},
      {Rels(Rel(kThumbnailType, "docProps/a%20b.png")), "docProps/a b.png"},
      {Rels(Rel(kThumbnailType, "docProps/a&amp;b.png")), "docProps/a&b.png"},
      // Character references, the longest one a writer pads with zeros too.
      {Rels(Rel(kThumbnailType, "docProps/&#26412;&#x000041;.png")), "docProps/本A.png"},
      // Single quotes, a prefix, spaces round the equals sign, the attributes in another order.
      {Rels("<r:Relationship Target = 'x.png' Id='rId9' Type='" + std::string(kThumbnailType) +
            "'></r:Relationship>"),
       "x.png"},
      // A commented-out relationship does not count.
      {Rels("<!-- " + Rel(kThumbnailType, "old.png") + " -->" + Rel(kThumbnailType, "new.png")),
       "new.png"},
      // None there, or one leaving the package.
      {Rels(office), std::nullopt},
      {Rels(Rel(kThumbnailType, "../thumbnail.png")), std::nullopt},
      {Rels(Rel(kThumbnailType, "docProps/../../thumbnail.png")), std::nullopt},
      {Rels(Rel(kThumbnailType, "%2E%2E/x.png")), std::nullopt},
      {Rels(Rel(kThumbnailType, "docProps%2F..%2F..%2Fx.png")), std::nullopt},
      // An escaped separator would make another part of the same text.
      {Rels(Rel(kThumbnailType, "docProps%2Fthumbnail.png")), std::nullopt},
      {Rels(Rel(kThumbnailType, "file:///etc/passwd")), std::nullopt},
      {Rels(Rel(kThumbnailType, "docProps/thumbnail.png?v=2")), std::nullopt},
      {Rels(Rel(kThumbnailType, "docProps/thumbnail.png#page")), std::nullopt},
      {Rels(Rel(kThumbnailType, "http://example.com/t.png", " TargetMode=\"External\"")),
       std::nullopt},
      {Rels(Rel(kThumbnailType, "t.png", " TargetMode=\"External\"")), std::nullopt},
      {Rels(Rel(kThumbnailType, "..\\..\\t.png")), std::nullopt},
      {Rels(Rel(kThumbnailType, "")), std::nullopt},
      {Rels(Rel(kThumbnailType, "/")), std::nullopt},
      // Broken markup.
      {"<Relationship Type=\"" + std::string(kThumbnailType) + "\" Target=\"t.png", std::nullopt},
      {Rels(Rel(kThumbnailType, "a&bogus;.png")), std::nullopt},
      {"", std::nullopt},
  };
  // The trace prints the markup of a failing case.
  for (const auto& [xml, target] : cases) {
    SCOPED_TRACE(xml);
    EXPECT_EQ(ThumbnailTarget(xml), target);
  }
}

// The extension ".Ott" is matched whatever its case. The entry is fixed, with no relationships
// read. Bounds: 1u << 20 = 1,048,576 bytes for the directory and the packed entry, 16u << 20 =
// 16,777,216 unpacked.
TEST(ReadThumbnail, OpenDocumentCarriesItsPngInThumbnailsWithinTheBounds) {
  FakeArchive archive;
  archive.entries["Thumbnails/thumbnail.png"] = kPng;
  const auto thumbnail = ReadThumbnail(archive, "/c/活動企劃.Ott");
  ASSERT_TRUE(thumbnail);
  EXPECT_EQ(thumbnail->kind, Thumbnail::Kind::Png);
  EXPECT_EQ(thumbnail->bytes, kPng);
  EXPECT_EQ(archive.opened, std::vector<std::string>{"/c/活動企劃.Ott"});
  EXPECT_EQ(archive.directoryBounds, std::vector<std::uint64_t>{1u << 20});
  EXPECT_EQ(archive.asked, (std::vector<Asked>{{"Thumbnails/thumbnail.png", 1u << 20, 16u << 20}}));
}

// The relationships are read before the target, and asked is compared in that order.
TEST(ReadThumbnail, OfficeOpenXmlCarriesItsThumbnailWhereTheRelationshipSays) {
  FakeArchive archive;
  archive.entries["_rels/.rels"] = Rels(Rel(kThumbnailType, "docProps/thumbnail.jpeg"));
  archive.entries["docProps/thumbnail.jpeg"] = kJpeg;
  const auto thumbnail = ReadThumbnail(archive, "/c/提案.potx");
  ASSERT_TRUE(thumbnail);
  EXPECT_EQ(thumbnail->kind, Thumbnail::Kind::Jpeg);
  EXPECT_EQ(thumbnail->bytes, kJpeg);
  EXPECT_EQ(archive.directoryBounds, std::vector<std::uint64_t>{1u << 20});
  // The relationships are a few lines: a megabyte of them at the most, packed or not.
  EXPECT_EQ(archive.asked, (std::vector<Asked>{{"_rels/.rels", 1u << 20, 1u << 20},
                                               {"docProps/thumbnail.jpeg", 1u << 20, 16u << 20}}));
}

// The same archive serves every iteration, so opened and asked grow across the loop, but only the
// kind is checked.
TEST(ReadThumbnail, EachOfTodaysFormatsIsReadAsThePackageItIs) {
  // A package that carries both kinds of thumbnail: which one is read tells which kind of package
  // the extension was taken for.
  FakeArchive archive;
  archive.entries["Thumbnails/thumbnail.png"] = kPng;
  archive.entries["_rels/.rels"] = Rels(Rel(kThumbnailType, "docProps/thumbnail.jpeg"));
  archive.entries["docProps/thumbnail.jpeg"] = kJpeg;
  // Mixed-case extensions such as DOTM and Xltm must still count as Office Open XML.
  for (const char* ext : {"dotx", "dotm", "xltx", "xltm", "potx", "potm", "DOTM", "Xltm"}) {
    const auto thumbnail = ReadThumbnail(archive, std::string("/c/a.") + ext);
    ASSERT_TRUE(thumbnail) << ext;
    EXPECT_EQ(thumbnail->kind, Thumbnail::Kind::Jpeg) << ext << ": Office Open XML";
  }
  for (const char* ext : {"ott", "ots", "otp", "OTS"}) {
    const auto thumbnail = ReadThumbnail(archive, std::string("/c/a.") + ext);
    ASSERT_TRUE(thumbnail) << ext;
    EXPECT_EQ(thumbnail->kind, Thumbnail::Kind::Png) << ext << ": OpenDocument";
  }
}

// Each case gets a fresh archive, so no entries or logs carry over from one case to the next.
TEST(ReadThumbnail, AnythingElseIsNone) {
  struct Case {
    const char* what;
    std::string path;
    std::map<std::string, std::string> entries;
    bool isArchive = true;
  };
  // Points at a metafile; "a target that is missing" reuses it with no such entry.
  const std::string rels = Rels(Rel(kThumbnailType, "docProps/thumbnail.emf"));
  // ".dot" holds a thumbnail entry yet gives nothing, because only the listed package extensions
  // are read.
  const std::vector<Case> cases = {
      {"an old format", "/c/a.dot", {{"Thumbnails/thumbnail.png", kPng}}},
      {"no archive", "/c/a.ott", {}, false},
      {"no thumbnail", "/c/a.ott", {{"content.xml", "<x/>"}}},
      {"a metafile", "/c/a.dotx", {{"_rels/.rels", rels}, {"docProps/thumbnail.emf", kEmf}}},
      {"a metafile named as a picture",
       "/c/a.dotx",
       {{"_rels/.rels", Rels(Rel(kThumbnailType, "t.png"))}, {"t.png", kEmf}}},
      {"no relationships", "/c/a.xltx", {{"docProps/thumbnail.jpeg", kJpeg}}},
      {"a target that is missing", "/c/a.xltx", {{"_rels/.rels", rels}}},
      {"an OpenDocument's picture in an Office Open XML package",
       "/c/a.potm",
       {{"Thumbnails/thumbnail.png", kPng}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeArchive archive;
    archive.entries = c.entries;
    archive.isArchive = c.isArchive;
    EXPECT_FALSE(ReadThumbnail(archive, c.path));
  }
}

}  // namespace
}  // namespace quillmere
