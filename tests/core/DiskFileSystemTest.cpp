#include <gtest/gtest.h>
#include <sys/stat.h>

#include "fakes/ExpectError.h"
#include "fakes/TestTree.h"
#include "platform/std/DiskFileSystem.h"

namespace quillmere::platform {
namespace {

namespace fs = std::filesystem;

class DiskFileSystemTest : public ::testing::Test {
 protected:
  std::string Make(const std::string& relative) { return tree.Write(relative, "x"); }
  std::string At(const std::string& relative) const { return tree.Path(relative); }

  test::TestTree tree;
  const fs::path& root = tree.Root();
  DiskFileSystem disk;
};

TEST_F(DiskFileSystemTest, ListsTheFilesDirectlyInAFolderInListingOrder) {
  for (const char* name :
       {"b.dot", "A.dot", "_x.dot", "a.dot", "行銷企劃書.dot", "Z.DOT", "sub/inner.dot"}) {
    Make(std::string("Word/行銷業務/") + name);
  }
  EXPECT_EQ(
      disk.FilesIn(At("Word/行銷業務")),
      (std::vector<std::string>{"A.dot", "a.dot", "b.dot", "Z.DOT", "_x.dot", "行銷企劃書.dot"}));
}

TEST_F(DiskFileSystemTest, FindsFoldersAndFilesIgnoringCaseWhereTheExactNameIsMissing) {
  Make("word/Report/reportdot.bmp");
  EXPECT_EQ(disk.FilesIn(At("Word/REPORT")), std::vector<std::string>{"reportdot.bmp"});
  EXPECT_EQ(FindPath(At("Word/REPORT/ReportDOT.BMP")), root / "word" / "Report" / "reportdot.bmp");
  // The exact name wins over one that differs only in case.
  Make("word/Report/ReportDOT.BMP");
  EXPECT_EQ(FindPath(At("Word/Report/ReportDOT.BMP")), root / "word" / "Report" / "ReportDOT.BMP");
  EXPECT_EQ(FindPath(At("Word/Report/missing.bmp")), std::nullopt);
}

TEST_F(DiskFileSystemTest, TheListingTellsEachFilesKindAndWhereTheFolderIs) {
  Make("word/Report/a.dot");
  ASSERT_EQ(mkfifo(At("word/Report/bDOT.BMP").c_str(), 0600), 0);
  fs::create_symlink("a.dot", root / "word" / "Report" / "c.dot");
  fs::create_directories(root / "word" / "Report" / "sub.dot");
  const FolderListing listing = disk.ListFolder(At("Word/REPORT"));
  EXPECT_EQ(listing.path, At("word/Report"));
  std::vector<std::pair<std::string, FileEntry::Kind>> files;
  for (const FileEntry& file : listing.files) files.emplace_back(file.name, file.kind);
  using Kind = FileEntry::Kind;
  EXPECT_EQ(files,
            (std::vector<std::pair<std::string, Kind>>{
                {"a.dot", Kind::Regular}, {"bDOT.BMP", Kind::Other}, {"c.dot", Kind::Regular}}));
}

TEST_F(DiskFileSystemTest, AMissingFolderOrAFileIsPathNotFound) {
  Make("Word/plan.dot");
  for (const char* folder : {"Excel", "Word/plan.dot"}) {
    EXPECT_RUNTIME_ERROR(disk.FilesIn(At(folder)), errors::kPathNotFound) << folder;
  }
}

TEST_F(DiskFileSystemTest, ASeparatorAtTheEndNamesTheFolderItself) {
  Make("Word/stray.dot");
  EXPECT_EQ(disk.FilesIn(At("Word") + "/"), std::vector<std::string>{"stray.dot"});
}

TEST_F(DiskFileSystemTest, AShortcutIsReadUpToWhatAShortcutCanHold) {
  const std::string shortcut = "[InternetShortcut]\r\nURL=https://example.org/\r\n";
  tree.Write("site.url", shortcut);
  EXPECT_EQ(ReadInternetShortcutFile(At("site.url")).address, "https://example.org/");
  // A file that fills the bound is read whole; one byte more and it is too large.
  tree.Write("full.url", shortcut + std::string(kShortcutReadLimit - shortcut.size(), ' '));
  EXPECT_EQ(ReadInternetShortcutFile(At("full.url")).fault, ShortcutFault::kNone);
  tree.Write("long.url", shortcut + std::string(kShortcutReadLimit + 1 - shortcut.size(), ' '));
  EXPECT_EQ(ReadInternetShortcutFile(At("long.url")).fault, ShortcutFault::kTooLarge);
  Make("folder.url/inside");
  for (const char* missing : {"gone.url", "folder.url"}) {
    EXPECT_EQ(ReadInternetShortcutFile(At(missing)).fault, ShortcutFault::kUnreadable) << missing;
  }
}

}  // namespace
}  // namespace quillmere::platform
