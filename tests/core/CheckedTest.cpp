/*
 * Checks the checked integer types: Int16 addition, subtraction, multiplication, negation and
 * construction raise the overflow error once a result leaves -32768 to 32767, and Round sends
 * exact halves to the even neighbour.
 */
#include <gtest/gtest.h>

#include "core/runtime/Checked.h"
#include "fakes/ExpectError.h"

namespace quillmere {
namespace {

TEST(Checked, SixteenBitArithmeticRaisesOverflowOutsideItsRange) {
  EXPECT_EQ((Int16(32766) + 1).Value(), 32767);
  EXPECT_EQ((Int16(-32767) - 1).Value(), -32768);
  EXPECT_RUNTIME_ERROR(Int16(32767) + 1, errors::kOverflow);
  EXPECT_RUNTIME_ERROR(Int16(-32768) - 1, errors::kOverflow);
  // Negating -32768 would give 32768, one past the top of the range.
  EXPECT_RUNTIME_ERROR(-Int16(-32768), errors::kOverflow);
  EXPECT_RUNTIME_ERROR(Int16(200) * 200, errors::kOverflow);
  EXPECT_RUNTIME_ERROR(Int16(40000), errors::kOverflow);
}

TEST(Checked, RoundsHalvesToTheEvenNeighbour) {
  EXPECT_EQ(Int16::Round(2.5).Value(), 2);
  EXPECT_EQ(Int16::Round(3.5).Value(), 4);
  EXPECT_EQ(Int16::Round(-2.5).Value(), -2);
  EXPECT_EQ(Int16::Round(10679.6).Value(), 10680);
  // 32767.5 rounds to the even neighbour 32768, which is out of range.
  EXPECT_RUNTIME_ERROR(Int16::Round(32767.5), errors::kOverflow);
  EXPECT_EQ(Int32::Round(57600).Value(), 57600);
}

}  // namespace
}  // namespace quillmere
