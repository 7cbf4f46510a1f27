/*
 * Tests clsAppTab::Initial against a table of expected values for each of the seven names it
 * accepts. It is run on a fresh tab for each name, so nothing carries over from the one before.
 * Separate tests pin down three more rules: Initial always clears Activated, "Outlook Today"
 * leaves FontColor as it found it, and only exact names are accepted. Any other name raises
 * runtime error 1 and leaves the tab unchanged.
 */
#include <gtest/gtest.h>

#include "core/tabs/clsAppTab.h"
#include "fakes/ExpectError.h"

namespace quillmere {
namespace {

// One row of what Initial must set for a name. Each Colour is red + 256 * green + 65536 * blue,
// and style is the same colour in hex: for Word, 154, 180 and 231 are 9A, B4 and E7, giving
// "9AB4E7".
struct KnownName {
  const char* name;
  Colour back;
  const char* style;
  Colour bottom;
  const char* font;
  const char* ext1;
  const char* ext2;
  const char* ext3;
  const char* icon;
};

// The "Outlook Today" row expects an empty font only because a fresh tab's FontColor is empty and
// Initial leaves it alone for that name.
const KnownName kKnownNames[] = {
    {"Word", 154 + 256 * 180 + 65536 * 231, "9AB4E7", 123 + 256 * 144 + 65536 * 184, "000099",
     "DOT", "", "", "icnWord.bmp"},
    {"Excel", 153 + 256 * 204 + 65536 * 153, "99CC99", 122 + 256 * 163 + 65536 * 122, "006600",
     "XLT", "", "", "icnExcel.bmp"},
    {"PowerPoint", 230 + 256 * 196 + 65536 * 145, "E6C491", 184 + 256 * 156 + 65536 * 116, "993300",
     "POT", "", "", "icnPPT.bmp"},
    {"Access", 190 + 256 * 124 + 65536 * 158, "BE7C9E", 166 + 256 * 84 + 65536 * 126, "660000",
     "MDT", "MDZ", "MDB", "icnAccess.bmp"},
    {"Outlook Today", 204 + 256 * 204 + 65536 * 153, "CCCC99", 163 + 256 * 163 + 65536 * 122, "",
     "", "", "", ""},
    {"Publisher", 187 + 256 * 221 + 65536 * 221, "BBDDDD", 77 + 256 * 166 + 65536 * 166, "003333",
     "PUB", "", "", "icnPublisher.bmp"},
    {"The Web", 201 + 256 * 189 + 65536 * 230, "C9BDE6", 160 + 256 * 151 + 65536 * 184, "333333",
     "URL", "", "", "icnWeb.bmp"},
};

// A new tab for each row means a member that Initial failed to set would show its default and fail
// the check, rather than pass on a value left by an earlier row.
TEST(AppTabInitial, FillsEveryMemberForEachKnownName) {
  for (const KnownName& known : kKnownNames) {
    SCOPED_TRACE(known.name);
    clsAppTab tab;
    tab.Initial(known.name);
    EXPECT_EQ(tab.Text, known.name);
    EXPECT_EQ(tab.BackColor, known.back);
    EXPECT_EQ(tab.StyleColor, known.style);
    EXPECT_EQ(tab.BottomColor, known.bottom);
    EXPECT_EQ(tab.FontColor, known.font);
    EXPECT_EQ(tab.Extension, known.ext1);
    EXPECT_EQ(tab.Extension2, known.ext2);
    EXPECT_EQ(tab.Extension3, known.ext3);
    EXPECT_EQ(tab.DefaultIcon, known.icon);
    EXPECT_FALSE(tab.Activated);
    EXPECT_EQ(tab.X1, 0);
    EXPECT_EQ(tab.Y1, 0);
    EXPECT_EQ(tab.X2, 0);
    EXPECT_EQ(tab.Y2, 0);
  }
}

// Activated is set first, so the test proves that Initial clears it and does not merely rely on
// the default.
TEST(AppTabInitial, ClearsTheActiveFlag) {
  clsAppTab tab;
  tab.Activated = true;
  tab.Initial("Excel");
  EXPECT_FALSE(tab.Activated);
}

// A non-empty FontColor set beforehand shows that this one name skips the font, while StyleColor
// is still written.
TEST(AppTabInitial, OutlookTodayLeavesTextColourAsItWas) {
  clsAppTab tab;
  tab.FontColor = "123456";
  tab.Initial("Outlook Today");
  EXPECT_EQ(tab.FontColor, "123456");
  EXPECT_EQ(tab.StyleColor, "CCCC99");
}

// The names differ from accepted ones only by case, a trailing space or a shortened form, or are
// empty, so any match other than an exact one would let one through.
TEST(AppTabInitial, RejectsAnyOtherNameWithErrorOne) {
  for (const char* name : {"word", "WORD", "Word ", "", "Outlook", "Web"}) {
    SCOPED_TRACE(name);
    clsAppTab tab;
    tab.Activated = true;
    // ASSERT_TRUE ends the whole test if no error of number 1 was raised, so error is never
    // dereferenced when it is null.
    const auto error = test::ErrorRaisedBy([&] { tab.Initial(name); });
    ASSERT_TRUE(test::IsRuntimeError(error, 1));
    EXPECT_EQ(error->Source(), "clsAppTab.Initial");
    EXPECT_EQ(error->Description(), std::string("Wrong initial string: ") + name);
    // Activated still true and Text and BackColor still at their defaults show that the failure
    // leaves the tab as it was.
    EXPECT_TRUE(tab.Activated);
    EXPECT_EQ(tab.Text, "");
    EXPECT_EQ(tab.BackColor, 0u);
  }
}

}  // namespace
}  // namespace quillmere
