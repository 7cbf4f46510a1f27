// The order in which a folder's names are listed: ignoring case, the exact bytes breaking ties,
// so that every machine lists a folder the same way whatever order its disk returns.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/std/DiskFileSystem.h"

namespace quillmere::platform {
namespace {

TEST(ListingOrder, NamesEqualIgnoringCaseAreOrderedByTheirBytes) {
  const std::vector<std::string> expected{"A.dot",    "a.DOT",    "a.dot",    "b.dot",
                                          "Plan.DOT", "plan.dot", "PLANS.dot"};
  std::vector<std::string> names = expected;
  // Every order the disk might give them in lists the same way.
  std::sort(names.begin(), names.end());
  do {
    std::vector<std::string> listed = names;
    std::stable_sort(listed.begin(), listed.end(), ListsBefore);
    ASSERT_EQ(listed, expected);
  } while (std::next_permutation(names.begin(), names.end()));

  EXPECT_TRUE(ListsBefore("A.dot", "a.dot"));
  EXPECT_FALSE(ListsBefore("a.dot", "A.dot"));
  EXPECT_FALSE(ListsBefore("a.dot", "a.dot"));
}

}  // namespace
}  // namespace quillmere::platform
