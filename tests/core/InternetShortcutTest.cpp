// Reading the address of an Internet shortcut, and refusing everything that is not a web
// address.
#include <gtest/gtest.h>

#include "core/templates/InternetShortcut.h"

namespace quillmere::platform {
namespace {

// One shortcut file's bytes with the fault and address the reader must give; utf8 defaults to true
// and is set false only for the cases whose address bytes are not UTF-8.
struct Case {
  const char* name;
  std::string bytes;
  ShortcutFault fault;
  std::string address;
  bool utf8 = true;
};

// A case is shown by its name, in test names and in failures.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Each Case below runs once through GivesTheWebAddressOrTheFault, named by its name field.
class ShortcutCase : public ::testing::TestWithParam<Case> {};

// The address is checked in faulty cases as well, where it must be empty, so a refused address
// never comes back alongside its fault.
TEST_P(ShortcutCase, GivesTheWebAddressOrTheFault) {
  // ReadInternetShortcut takes the file's bytes, not a path, so these cases need no disk.
  const auto read = ReadInternetShortcut(GetParam().bytes);
  EXPECT_EQ(read.fault, GetParam().fault);
  EXPECT_EQ(read.address, GetParam().address);
  EXPECT_EQ(read.utf8, GetParam().utf8);
}

// Its bytes are not UTF-8, so the reader must pass the address through unchanged with utf8 false.
const std::string kBig5Path = "https://example.tw/\xB3\xF8\xA7\x69";  // 報告 in Big5

// A web address of exactly this many characters, its path made of one repeated character.
std::string AddressOf(std::size_t characters, const std::string& character) {
  const std::string start = "https://example.tw/";
  std::string address = start;
  // The ASCII prefix counts one per byte, and each appended character counts as one however many
  // bytes it takes, so the byte length can exceed characters; a count below the prefix's length
  // returns the prefix alone.
  for (std::size_t i = start.size(); i < characters; ++i) address += character;
  return address;
}
// Wraps an address in the smallest well-formed shortcut: the section header and a URL line, each
// ended with CRLF.
std::string ShortcutTo(const std::string& address) {
  return "[InternetShortcut]\r\nURL=" + address + "\r\n";
}

// The cases cover where the key counts (only inside the InternetShortcut section, header and key
// matched ignoring case, a leading byte order mark skipped, spaces around key and value trimmed,
// the first URL winning), which addresses count as web ones (http or https with a host, no spaces
// or control characters), and the two limits: the file's size against kShortcutReadLimit and the
// address's length in characters against kShortcutAddressLimit. The lambda makes each case's name
// its test name.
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
        Case{"OnlyAUserName", "[InternetShortcut]\r\nURL=https://@/x\r\n",
             ShortcutFault::kNotWebAddress, ""},
        Case{"OnlyAPort", "[InternetShortcut]\r\nURL=http://:8080/x\r\n",
             ShortcutFault::kNotWebAddress, ""},
        Case{"UnclosedBracket", "[InternetShortcut]\r\nURL=https://[a.example/x\r\n",
             ShortcutFault::kNotWebAddress, ""},
        Case{"EmptyBrackets", "[InternetShortcut]\r\nURL=https://[]:80/x\r\n",
             ShortcutFault::kNotWebAddress, ""},
        Case{"Ipv6Host", "[InternetShortcut]\r\nURL=https://[::1]:8443/x\r\n", ShortcutFault::kNone,
             "https://[::1]:8443/x"},
        Case{"UserAndPortAroundAHost", "[InternetShortcut]\r\nURL=https://me@a.example:8443/\r\n",
             ShortcutFault::kNone, "https://me@a.example:8443/"},
        Case{"HttpLookalike", "[InternetShortcut]\r\nURL=httpx://a.example/\r\n",
             ShortcutFault::kNotWebAddress, ""},
        Case{"SpaceSmuggledArgument", "[InternetShortcut]\r\nURL=https://a.example/ --x\r\n",
             ShortcutFault::kNotWebAddress, ""},
        Case{"ControlCharacter", "[InternetShortcut]\r\nURL=https://a.example/\x01\r\n",
             ShortcutFault::kNotWebAddress, ""},
        Case{"TooLarge",
             "[InternetShortcut]\r\nURL=https://a.example/\r\n" +
                 std::string(kShortcutReadLimit, ';'),
             ShortcutFault::kTooLarge, ""},
        // The longest address Windows takes, in characters, however many bytes each one is.
        Case{"LongestAscii", ShortcutTo(AddressOf(kShortcutAddressLimit, "a")),
             ShortcutFault::kNone, AddressOf(kShortcutAddressLimit, "a")},
        Case{"LongestUtf8", ShortcutTo(AddressOf(kShortcutAddressLimit, "報")),
             ShortcutFault::kNone, AddressOf(kShortcutAddressLimit, "報")},
        Case{"LongestBig5", ShortcutTo(AddressOf(kShortcutAddressLimit, "\xB3\xF8")),
             ShortcutFault::kNone, AddressOf(kShortcutAddressLimit, "\xB3\xF8"), false},
        Case{"TooLongAscii", ShortcutTo(AddressOf(kShortcutAddressLimit + 1, "a")),
             ShortcutFault::kAddressTooLong, ""},
        Case{"TooLongBig5", ShortcutTo(AddressOf(kShortcutAddressLimit + 1, "\xB3\xF8")),
             ShortcutFault::kAddressTooLong, ""},
        // 15,000 CJK characters: 45 KiB in the file, 132 KiB percent-encoded.
        Case{"TooLongUtf8", ShortcutTo(AddressOf(15000, "報")), ShortcutFault::kAddressTooLong, ""},
        // Outside the Basic Multilingual Plane a character counts twice, as on Windows.
        Case{"TooLongInSurrogatePairs",
             ShortcutTo(AddressOf(kShortcutAddressLimit / 2 + 20, "\xF0\x9F\x98\x80")),
             ShortcutFault::kAddressTooLong, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillmere::platform
