#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <fstream>

#include "core/runtime/Path.h"
#include "core/templates/InternetShortcut.h"
#include "fakes/ExpectError.h"
#include "fakes/TestTree.h"
#include "std/DiskFileSystem.h"

namespace quillmere::platform {
namespace {

namespace fs = std::filesystem;

class DiskFileSystemTest : public ::testing::Test {
 protected:
  std::string Make(const std::string& relative) { return tree.Write(relative, "x"); }
  std::string At(const std::string& relative) const { return tree.Path(relative); }
  // Whether the disk holds two names that differ only in case (Linux's do; Windows' find one
  // by the other themselves).
  bool TellsCaseApart() {
    Make("case/a");
    return !fs::exists(root / "case" / "A");
  }

  test::TestTree tree;
  const fs::path& root = tree.Root();
  DiskFileSystem disk;
};

TEST_F(DiskFileSystemTest, ListsTheFilesDirectlyInAFolderInListingOrder) {
  std::vector<std::string> listed = {"A.dot", "b.dot", "Z.DOT", "_x.dot", "行銷企劃書.dot"};
  // Names that differ only in case, the exact bytes breaking the tie, where the disk has both.
  if (TellsCaseApart()) listed.insert(listed.begin() + 1, "a.dot");
  for (auto name = listed.rbegin(); name != listed.rend(); ++name) Make("Word/行銷業務/" + *name);
  Make("Word/行銷業務/sub/inner.dot");
  EXPECT_EQ(disk.FilesIn(At("Word/行銷業務")), listed);
}

// On Windows a name is UTF-16 on disk: the program's UTF-8 must reach it converted as UTF-8,
// not through the code page, and come back the same way. The names here are made on disk from
// UTF-16, apart from the program's own conversion.
TEST_F(DiskFileSystemTest, ChineseNamesReachTheDiskAndListBackAsTheyAre) {
  const fs::path folder = root / u"Word" / u"報告手冊";
  fs::create_directories(folder);
  std::ofstream(folder / u"報價單.dot").put('x');
  std::ofstream(folder / u"報價單DOT.BMP").put('x');
  EXPECT_EQ(disk.FilesIn(At("Word/報告手冊")),
            (std::vector<std::string>{"報價單.dot", "報價單DOT.BMP"}));
  EXPECT_EQ(FindPath(At("Word/報告手冊/報價單DOT.BMP")), folder / u"報價單DOT.BMP");
  const FolderListing listing = disk.ListFolder(At("Word/報告手冊"));
  EXPECT_EQ(listing.path, At("Word/報告手冊"));
  EXPECT_EQ(PathFromUtf8(listing.path), folder);
}

TEST_F(DiskFileSystemTest, FindsFoldersAndFilesIgnoringCaseWhereTheExactNameIsMissing) {
  if (!TellsCaseApart()) {
    GTEST_SKIP() << "this disk finds a name ignoring case itself, as Windows' disks do: "
                    "nothing is left for the program to look up";
  }
  Make("word/Report/reportdot.bmp");
  EXPECT_EQ(disk.FilesIn(At("Word/REPORT")), std::vector<std::string>{"reportdot.bmp"});
  EXPECT_EQ(FindPath(At("Word/REPORT/ReportDOT.BMP")), root / "word" / "Report" / "reportdot.bmp");
  // The exact name wins over one that differs only in case.
  Make("word/Report/ReportDOT.BMP");
  EXPECT_EQ(FindPath(At("Word/Report/ReportDOT.BMP")), root / "word" / "Report" / "ReportDOT.BMP");
  EXPECT_EQ(FindPath(At("Word/Report/missing.bmp")), std::nullopt);
  // Big5 names, from older Windows discs, differ in case only in their letters: the second byte
  // of 範 (BD 64) is the code of "d", and BD 44 is another character.
  const std::string fan = "\xBD\x64\xA5\xBB";  // 範本
  const std::string other = "\xBD\x44\xA5\xBB";
  Make("word/Report/" + fan + "dot.bmp");
  EXPECT_EQ(FindPath(At("Word/Report/" + fan + "DOT.BMP")),
            root / "word" / "Report" / PathFromUtf8(fan + "dot.bmp"));
  EXPECT_EQ(FindPath(At("Word/Report/" + other + "DOT.BMP")), std::nullopt);
}

TEST_F(DiskFileSystemTest, TheListingTellsEachFilesKindAndWhereTheFolderIs) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no FIFO to list as a file that is not a regular one, and makes "
                  "a symbolic link only with a privilege an ordinary user lacks";
#else
  Make("word/Report/a.dot");
  ASSERT_EQ(mkfifo(At("word/Report/bDOT.BMP").c_str(), 0600), 0);
  fs::create_symlink("a.dot", root / "word" / "Report" / "c.dot");
  fs::create_directories(root / "word" / "Report" / "sub.dot");
  const FolderListing listing = disk.ListFolder(At("Word/REPORT"));
  EXPECT_EQ(listing.path, At("word/Report"));
  std::vector<std::pair<std::string, FileEntry::Kind> > files;
  for (const FileEntry& file : listing.files) files.emplace_back(file.name, file.kind);
  using Kind = FileEntry::Kind;
  EXPECT_EQ(files,
            (std::vector<std::pair<std::string, Kind> >{
                {"a.dot", Kind::Regular}, {"bDOT.BMP", Kind::Other}, {"c.dot", Kind::Regular}}));
#endif
}

TEST_F(DiskFileSystemTest, AMissingFolderOrAFileIsPathNotFound) {
  Make("Word/plan.dot");
  // A missing category folder under its Chinese name, and under its Big5 bytes (which are no
  // UTF-8, and have no form on a disk that keeps its names in UTF-16), is missing all the same.
  for (const char* folder : {"Excel", "Word/plan.dot", "Word/行銷業務", "Word/\xA6\xE6\xBE\x50"}) {
    EXPECT_RUNTIME_ERROR(disk.FilesIn(At(folder)), errors::kPathNotFound) << folder;
  }
}

TEST_F(DiskFileSystemTest, ASeparatorAtTheEndNamesTheFolderItself) {
  Make("Word/stray.dot");
  EXPECT_EQ(disk.FilesIn(At("Word") + kPathSeparator), std::vector<std::string>{"stray.dot"});
}

TEST_F(DiskFileSystemTest, AShortcutIsReadUpToWhatAShortcutCanHold) {
  const std::string shortcut = "[InternetShortcut]\r\nURL=https://example.org/\r\n";
  tree.Write("site.url", shortcut);
  EXPECT_EQ(ReadShortcutFile(disk, At("site.url")).address, "https://example.org/");
  // A file that fills the bound is read whole; one byte more and it is too large.
  tree.Write("full.url", shortcut + std::string(kShortcutReadLimit - shortcut.size(), ' '));
  EXPECT_EQ(ReadShortcutFile(disk, At("full.url")).fault, ShortcutFault::kNone);
  tree.Write("long.url", shortcut + std::string(kShortcutReadLimit + 1 - shortcut.size(), ' '));
  EXPECT_EQ(ReadShortcutFile(disk, At("long.url")).fault, ShortcutFault::kTooLarge);
  Make("folder.url/inside");
  std::vector<std::string> unreadable = {"gone.url", "folder.url"};
#ifndef _WIN32
  // A FIFO is opened without waiting for a writer, and refused as no file.
  ASSERT_EQ(mkfifo(At("pipe.url").c_str(), 0600), 0);
  unreadable.push_back("pipe.url");
#endif
  for (const std::string& missing : unreadable) {
    EXPECT_EQ(ReadShortcutFile(disk, At(missing)).fault, ShortcutFault::kUnreadable) << missing;
  }
}

}  // namespace
}  // namespace quillmere::platform
