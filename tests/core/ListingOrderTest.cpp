// The order in which a folder's names are listed: ignoring case, the exact bytes breaking ties,
// so that every machine lists a folder the same way whatever order its disk returns.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "std/DiskFileSystem.h"

namespace quillmere::platform {
namespace {

TEST(ListingOrder, NamesEqualIgnoringCaseAreOrderedByTheirBytes) {
  const std::vector<std::string> expected{"A.dot",    "a.DOT",    "a.dot",    "b.dot",
                                          "Plan.DOT", "plan.dot", "PLANS.dot"};
  std::vector<std::string> names = expected;
  // Every order the disk might give them in lists the same way: the files of a folder, and the
  // names among which a folder or file is found ignoring case.
  std::sort(names.begin(), names.end());
  do {
    std::vector<FileEntry> files;
    for (const std::string& name : names) files.push_back({name, FileEntry::Kind::Regular, {}});
    SortForListing(files);
    std::vector<std::string> listed;
    for (const FileEntry& file : files) listed.push_back(file.name);
    ASSERT_EQ(listed, expected);

    listed = names;
    SortForListing(listed);
    ASSERT_EQ(listed, expected);
  } while (std::next_permutation(names.begin(), names.end()));
}

// In Big5 the second byte of a character may be a letter's code (範 is BD 64, "\xBD" "d"); it
// keeps its case, so names that differ in it are different names and never lie among the case
// variants of one of them.
TEST(ListingOrder, TheSecondByteOfABig5CharacterIsNoLetter) {
  const std::vector<std::string> expected{"A\xBD\x44", "a\xBD\x44", "A\xBD\x64", "a\xBD\x64"};
  std::vector<std::string> names = expected;
  std::sort(names.begin(), names.end());
  do {
    std::vector<std::string> listed = names;
    SortForListing(listed);
    ASSERT_EQ(listed, expected);
  } while (std::next_permutation(names.begin(), names.end()));
}

}  // namespace
}  // namespace quillmere::platform
