// Reading the address of an Internet shortcut, and refusing everything that is not a web
// address.
#include <gtest/gtest.h>

#include "platform/InternetShortcut.h"

namespace quillmere::platform {
namespace {

struct Case {
  const char* name;
  std::string bytes;
  ShortcutFault fault;
  std::string address;
  bool utf8 = true;
};

// A case is shown by its name, in test names and in failures.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class ShortcutCase : public ::testing::TestWithParam<Case> {};

TEST_P(ShortcutCase, GivesTheWebAddressOrTheFault) {
  const auto read = ReadInternetShortcut(GetParam().bytes);
  EXPECT_EQ(read.fault, GetParam().fault);
  EXPECT_EQ(read.address, GetParam().address);
  EXPECT_EQ(read.utf8, GetParam().utf8);
}

const std::string kBig5Path = "https://example.tw/\xB3\xF8\xA7\x69";  // 報告 in Big5

INSTANTIATE_TEST_SUITE_P(
    Shortcuts, ShortcutCase,
    ::testing::Values(
        Case{"WindowsCrlf", "[InternetShortcut]\r\nURL=https://www.ey.gov.tw/\r\n",
             ShortcutFault::kNone, "https://www.ey.gov.tw/"},
        Case{"BomLfAndOtherKeysAndSections",
             "\xEF\xBB\xBF[DEFAULT]\nBASEURL=https://base.example/\n[internetshortcut]\n"
             "IconIndex=0\n  url = http://a.example/x?y=1#z  \nURL=https://second.example/\n",
             ShortcutFault::kNone, "http://a.example/x?y=1#z"},
        Case{"UrlOutsideTheSectionDoesNotCount",
             "URL=https://a.example/\n[Other]\nURL=https://b.example/\n[InternetShortcut]\n",
             ShortcutFault::kNoAddress, ""},
        Case{"Big5Address", "[InternetShortcut]\r\nURL=" + kBig5Path + "\r\n", ShortcutFault::kNone,
             kBig5Path, false},
        Case{"Utf8Address", "[InternetShortcut]\nURL=https://example.tw/報告\n",
             ShortcutFault::kNone, "https://example.tw/報告"},
        Case{"MissingKey", "[InternetShortcut]\r\nIconIndex=1\r\n", ShortcutFault::kNoAddress, ""},
        Case{"EmptyKey", "[InternetShortcut]\r\nURL=\r\n", ShortcutFault::kNoAddress, ""},
        Case{"Empty", "", ShortcutFault::kNoAddress, ""},
        Case{"File", "[InternetShortcut]\r\nURL=file:///etc/passwd\r\n",
             ShortcutFault::kNotWebAddress, ""},
        Case{"JavaScript", "[InternetShortcut]\r\nURL=javascript:alert(1)\r\n",
             ShortcutFault::kNotWebAddress, ""},
        Case{"ProgramPath", "[InternetShortcut]\r\nURL=C:\\Windows\\System32\\calc.exe\r\n",
             ShortcutFault::kNotWebAddress, ""},
        Case{"SchemeOnly", "[InternetShortcut]\r\nURL=https://\r\n", ShortcutFault::kNotWebAddress,
             ""},
        Case{"NoHost", "[InternetShortcut]\r\nURL=http:///etc/passwd\r\n",
             ShortcutFault::kNotWebAddress, ""},
        Case{"HttpLookalike", "[InternetShortcut]\r\nURL=httpx://a.example/\r\n",
             ShortcutFault::kNotWebAddress, ""},
        Case{"SpaceSmuggledArgument", "[InternetShortcut]\r\nURL=https://a.example/ --x\r\n",
             ShortcutFault::kNotWebAddress, ""},
        Case{"ControlCharacter", "[InternetShortcut]\r\nURL=https://a.example/\x01\r\n",
             ShortcutFault::kNotWebAddress, ""},
        Case{"TooLarge",
             "[InternetShortcut]\r\nURL=https://a.example/\r\n" +
                 std::string(kShortcutReadLimit, ';'),
             ShortcutFault::kTooLarge, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8, TellsUtf8FromOtherBytes) {
  EXPECT_TRUE(IsUtf8("abc 報告 \xF0\x9F\x98\x80"));
  EXPECT_FALSE(IsUtf8("\xB3\xF8\xA7\x69"));  // Big5
  EXPECT_FALSE(IsUtf8("\xC0\xAF"));          // overlong "/"
  EXPECT_FALSE(IsUtf8("\xED\xA0\x80"));      // a surrogate
  EXPECT_FALSE(IsUtf8("\xE5\xA0"));          // cut short
}

}  // namespace
}  // namespace quillmere::platform
