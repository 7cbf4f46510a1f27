// Telling UTF-8 names from others, and converting names to and from Big5 on this system.
#include <gtest/gtest.h>

#include "core/runtime/Utf8.h"
#include "std/DiskFileSystem.h"

namespace quillmere {
namespace {

TEST(IsUtf8, AcceptsWellFormedTextOnly) {
  for (const char* text : {"", "Report", "活動企劃", "abc 報告 \xF0\x9F\x98\x80",
                           "\xF0\x9F\x93\x84", "\xEF\xBF\xBD", "\xF4\x8F\xBF\xBF"})
    EXPECT_TRUE(IsUtf8(text)) << text;
  for (const char* bytes : {"\xA4\xA4\xA4\xE5",  // 中文 in Big5
                            "\xB3\xF8\xA7\x69",  // 報告 in Big5
                            "\xE6\xB4",          // cut off
                            "\xC0\xAF",          // overlong
                            "\xE0\x80\xAF",      // overlong
                            "\xED\xA0\x80",      // a surrogate
                            "\xF4\x90\x80\x80",  // past U+10FFFF
                            "\x80", "\xFF", "a\xE6\xB4\xBB\xE5"})
    EXPECT_FALSE(IsUtf8(bytes)) << bytes;
}

TEST(Big5, ConvertsNamesBothWaysAndRefusesWhatIsNotBig5) {
  platform::DiskFileSystem disk;
  EXPECT_EQ(disk.Big5ToUtf8("\xA4\xA4\xA4\xE5"), "中文");
  EXPECT_EQ(disk.Big5ToUtf8("\xAC\xA1\xB0\xCA\xA5\xF8\xB9\xBA.dot"), "活動企劃.dot");
  EXPECT_EQ(disk.Utf8ToBig5("範本"), "\xBD\x64\xA5\xBB");
  EXPECT_EQ(disk.Utf8ToBig5("活動企劃"), "\xAC\xA1\xB0\xCA\xA5\xF8\xB9\xBA");
  // Names as long as a folder allows: each character takes three bytes in UTF-8 for its two in
  // Big5, so the converted text is longer than the bytes it comes from.
  std::string big5;
  std::string utf8;
  for (int i = 0; i < 120; ++i) {
    big5 += "\xBD\x64\xA5\xBB";  // 範本
    utf8 += "範本";
  }
  EXPECT_EQ(disk.Big5ToUtf8(big5 + ".dot"), utf8 + ".dot");
  EXPECT_EQ(disk.Utf8ToBig5(utf8), big5);
  // A lead byte without its trail, a byte Big5 does not use, a character Big5 lacks.
  EXPECT_EQ(disk.Big5ToUtf8("\xA4"), std::nullopt);
  EXPECT_EQ(disk.Big5ToUtf8("\xFF\xFE"), std::nullopt);
  EXPECT_EQ(disk.Utf8ToBig5("\xF0\x9F\x93\x84"), std::nullopt);
  // Nor a look-alike in its place (Windows would write "cafe" for "café").
  EXPECT_EQ(disk.Utf8ToBig5("caf\xC3\xA9"), std::nullopt);
}

}  // namespace
}  // namespace quillmere
