// The search's matching with OpenCC's real conversion between the variants of Chinese.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/search/SearchForm.h"
#include "std/OpenccVariants.h"

namespace quillmere {
namespace {

// Runs the caption and the query through SearchForm with the same variants, then asks
// ContainsQuery whether the query's form lies inside the caption's.
bool Finds(const platform::ChineseVariants& variants, const char* caption, const char* query) {
  return ContainsQuery(SearchForm(caption, variants), SearchForm(query, variants));
}

TEST(OpenccVariants, FindsEitherVariantByTheOther) {
  const platform::OpenccVariants variants;
  EXPECT_TRUE(Finds(variants, "報價單", "报价"));
  EXPECT_TRUE(Finds(variants, "报价单", "報價"));
  EXPECT_TRUE(Finds(variants, "員工請假單", "请假"));
  EXPECT_TRUE(Finds(variants, "臺北分公司會議記錄", "台北"));  // Taiwan's form of 台
  EXPECT_TRUE(Finds(variants, "ＡＢＣ公司報價單", "abc公司"));
  // Shares 報/报 with the caption but not 價/告, so a match on one character alone must fail.
  EXPECT_FALSE(Finds(variants, "報價單", "报告"));
  EXPECT_TRUE(variants.Loaded());
}

// Eight threads share one const OpenccVariants; each writes only its own element of answers, 200
// times.
TEST(OpenccVariants, ConvertsFromManyThreadsAtOnce) {
  const platform::OpenccVariants variants;
  std::vector<std::string> answers(8);
  std::vector<std::thread> readers;
  for (std::string& answer : answers) {
    readers.emplace_back([&] {
      for (int i = 0; i < 200; ++i) answer = variants.ToSimplified("年度營業報告書與財務報表");
    });
  }
  for (std::thread& reader : readers) reader.join();
  // Runs after every join, so each answer holds its thread's last conversion.
  for (const std::string& answer : answers) EXPECT_EQ(answer, "年度营业报告书与财务报表");
}

}  // namespace
}  // namespace quillmere
