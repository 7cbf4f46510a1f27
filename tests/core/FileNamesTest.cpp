/*
 * Checks that ExtensionOf and BaseNameOf split a name at its last dot, with either side possibly
 * empty, and that a dot too far along to count raises overflow.
 */
#include <gtest/gtest.h>

#include "core/templates/FileNames.h"
#include "fakes/ExpectError.h"

namespace quillmere {
namespace {

TEST(FileNames, SplitAtTheLastDot) {
  struct Case {
    const char* name;
    const char* extension;
    const char* base;
  };
  const Case cases[] = {
      {"Report.dot", "dot", "Report"},
      {"a.b.dot", "dot", "a.b"},
      {"noext", "", "noext"},
      {"name.", "", "name"},
      {".dot", "dot", ""},
      {"", "", ""},
      {"行銷企劃書.dot", "dot", "行銷企劃書"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ExtensionOf(c.name), c.extension);
    EXPECT_EQ(BaseNameOf(c.name), c.base);
  }
}

TEST(FileNames, ANameTooLongForTheDotPositionOverflows) {
  const std::string name(40000, 'a');
  EXPECT_EQ(ExtensionOf(name), "");  // no dot: nothing to count
  // The dot follows 40000 characters, a position too large to hold, so overflow is raised instead
  // of an extension.
  EXPECT_RUNTIME_ERROR(ExtensionOf(name + ".dot"), errors::kOverflow);
}

}  // namespace
}  // namespace quillmere
