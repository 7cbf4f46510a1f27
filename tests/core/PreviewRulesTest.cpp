/*
 * Checks the rules that judge, from a folder listing's kind and size alone, whether a file may be
 * a preview bitmap or a template package, and that the template list honours them. A table runs
 * pairs of kind and size through MayBeBitmap and MayBePackage. A file system that overrides chosen
 * listing entries then shows which pictures the list actually loads.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/templates/Previews.h"
#include "fakes/Fakes.h"
#include "fakes/NativePath.h"

namespace quillmere {
namespace {

using Kind = platform::FileEntry::Kind;
using Size = std::optional<std::uint64_t>;

TEST(PreviewRules, TheListingAloneRefusesWhatCannotBeAPreviewOrAPackage) {
  // Taken as a 64-bit count so that limit + 1 below stays one past the limit.
  const auto limit = static_cast<std::uint64_t>(kPreviewMemoryLimit);
  // Read from the table: a bitmap needs 26 bytes up to the limit, so 25 and limit + 1 are refused.
  // A package needs 22 bytes, so 21 and 0 are refused, with no upper bound. An unknown size
  // refuses neither, and Kind::Other refuses both whatever its size.
  struct {
    Kind kind;
    Size size;
    bool bitmap, package;
  } const cases[] = {
      {Kind::Regular, std::nullopt, true, true}, {Kind::Unknown, std::nullopt, true, true},
      {Kind::Regular, 26, true, true},           {Kind::Regular, 25, false, true},
      {Kind::Regular, 22, false, true},          {Kind::Regular, 21, false, false},
      {Kind::Regular, 0, false, false},          {Kind::Regular, limit, true, true},
      {Kind::Regular, limit + 1, false, true},   {Kind::Other, std::nullopt, false, false},
      {Kind::Other, 30000, false, false},
  };
  for (const auto& each : cases) {
    const platform::FileEntry file{"aDOT.BMP", each.kind, each.size};
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(each.kind) << " " << each.size.value_or(999));
    EXPECT_EQ(MayBeBitmap(file), each.bitmap);
    EXPECT_EQ(MayBePackage(file), each.package);
  }
}

// Folders whose listing tells some files' kind and size.
class ListedFileSystem : public fakes::FakeFileSystem {
 public:
  // Entries named through Tell replace the base listing's entry of that name; every other entry
  // passes through unchanged.
  platform::FolderListing ListFolder(const std::string& folder) override {
    platform::FolderListing listing = FileSystem::ListFolder(folder);
    for (platform::FileEntry& file : listing.files) {
      if (const auto told = told_.find(file.name); told != told_.end()) file = told->second;
    }
    return listing;
  }
  void Tell(const std::string& name, Kind kind, Size size) { told_[name] = {name, kind, size}; }

 private:
  std::map<std::string, platform::FileEntry> told_;
};

// All three pictures exist, so only the listing keeps two of them from loading. The pipe bitmap is
// Kind::Other, and the 21-byte .dotx is too small for a package, so neither a bitmap nor a
// thumbnail is asked for.
TEST(PreviewRules, TheListNeverAsksForAPictureTheListingRefuses) {
  ListedFileSystem files;
  fakes::FakeProgram program(fakes::RealParts{.files = &files});
  program.form.Form_Load();
  const std::string folder = "/opt/kit/Templates/Word/行銷業務";
  files.folders[folder] = {"pipe.dot", "pipeDOT.BMP", "tiny.dotx", "good.dot", "goodDOT.BMP"};
  files.Tell("pipeDOT.BMP", Kind::Other, std::nullopt);
  files.Tell("tiny.dotx", Kind::Regular, 21);
  files.Tell("goodDOT.BMP", Kind::Regular, 30000);
  for (const char* name : {"pipeDOT.BMP", "tiny.dotx", "goodDOT.BMP"}) {
    program.pictures.pictures[folder + "/" + name] =
        std::make_shared<fakes::FakePicture>(name, 102, 102);
  }

  program.form.ShowCategory("行銷業務");

  std::vector<std::string> icons;
  for (const auto& item : program.lvwTemplate.items) icons.push_back(item.iconKey);
  EXPECT_EQ(icons, (std::vector<std::string>{"DefaultIcon", "DefaultIcon", "goodDOT"}));
  EXPECT_EQ(program.pictures.loaded,
            std::vector<std::string>{test::Native(folder + "/goodDOT.BMP")});
}

}  // namespace
}  // namespace quillmere
