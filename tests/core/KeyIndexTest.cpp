#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/KeyIndex.h"

namespace quillmere {
namespace {

// Every key in one bucket: each look-up and each addition must walk past the others.
struct OneBucket {
  std::size_t operator()(std::string_view) const { return 7; }
};

template <typename Index>
void FindsEveryKeyAndRefusesItTwice(Index& index, int count) {
  std::vector<std::string> keys;
  const auto keyOf = [&keys](std::size_t at) -> std::string_view { return keys[at]; };
  for (int i = 0; i < count; ++i) {
    keys.push_back("範本" + std::to_string(i));
    ASSERT_FALSE(index.Add(keys.size() - 1, keyOf)) << keys.back();
  }
  for (int i = 0; i < count; ++i) {
    ASSERT_EQ(index.Find("範本" + std::to_string(i), keyOf), std::optional<std::size_t>(i));
  }
  EXPECT_FALSE(index.Find("範本", keyOf));
  EXPECT_FALSE(index.Find("範本" + std::to_string(count), keyOf));
  // A key already there is not added again: its first position is the answer.
  keys.push_back("範本3");
  EXPECT_EQ(index.Add(keys.size() - 1, keyOf), std::optional<std::size_t>(3));
  EXPECT_EQ(index.Size(), static_cast<std::size_t>(count));
  index.Clear();
  EXPECT_EQ(index.Size(), 0u);
  EXPECT_FALSE(index.Find("範本3", keyOf));
}

TEST(KeyIndexTest, FindsEveryKeyAsItGrowsAndRefusesOneTwice) {
  KeyIndex<> plain;
  FindsEveryKeyAndRefusesItTwice(plain, 20000);
  KeyIndex<OneBucket> crowded;
  FindsEveryKeyAndRefusesItTwice(crowded, 300);
  // Counts at which the index has just grown or is about to: a look-up of a key that is not
  // there must still find an empty slot to stop at.
  for (const int count : {15, 16, 17, 1024}) {
    SCOPED_TRACE(count);
    KeyIndex<OneBucket> full;
    FindsEveryKeyAndRefusesItTwice(full, count);
  }
}

}  // namespace
}  // namespace quillmere
