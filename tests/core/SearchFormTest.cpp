#include <gtest/gtest.h>

#include "core/search/SearchForm.h"
#include "fakes/FakeChineseVariants.h"

namespace quillmere {
namespace {

struct Case {
  const char* caption;
  const char* query;
  bool found;
};

class SearchFormTest : public ::testing::TestWithParam<Case> {};

TEST_P(SearchFormTest, FindsTheCaptionsThatContainTheQuery) {
  const fakes::FakeChineseVariants variants;
  const Case& c = GetParam();
  EXPECT_EQ(ContainsQuery(SearchForm(c.caption, variants), SearchForm(c.query, variants)), c.found)
      << c.caption << " / " << c.query;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchFormTest,
    ::testing::Values(
        // ASCII case, either way round; other bytes keep theirs.
        Case{"Annual Report", "annual rep", true}, Case{"memo", "MEMO", true},
        Case{"Memo", "Mema", false},
        // Full-width letters, digits and signs are their half-width forms, in caption or query.
        Case{"ABC1 報告", "ＡＢＣ１", true}, Case{"ａｂｃ１２３", "Abc12", true},
        Case{"Ｑ＆Ａ", "q&a", true}, Case{"年度　計畫", "年度 計", true},
        Case{"ＡＢＣ", "ABD", false},
        // Simplified finds Traditional and the other way round, through the converter.
        Case{"報價單", "报价", true}, Case{"报价单", "報價", true}, Case{"請假單", "请假", true},
        Case{"報價單", "报告", false},
        // An empty query is in every caption.
        Case{"Memo", "", true}));

TEST(SearchForm, LeavesBytesThatAreNotTextAsTheyAre) {
  const fakes::FakeChineseVariants variants;
  const std::string big5 = "\xBD\x64";  // 範 in Big5: its second byte is a "d"
  EXPECT_EQ(SearchForm(big5, variants), big5);
}

}  // namespace
}  // namespace quillmere
