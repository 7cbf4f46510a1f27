#include <gtest/gtest.h>

#include "runtime/Checked.h"

namespace quillmere {
namespace {

int OverflowNumber(auto&& operation) {
  try {
    operation();
  } catch (const RuntimeError& error) {
    return error.Number();
  }
  return 0;
}

TEST(Checked, SixteenBitArithmeticRaisesOverflowOutsideItsRange) {
  EXPECT_EQ((Int16(32766) + 1).Value(), 32767);
  EXPECT_EQ((Int16(-32767) - 1).Value(), -32768);
  EXPECT_EQ(OverflowNumber([] { return Int16(32767) + 1; }), 6);
  EXPECT_EQ(OverflowNumber([] { return Int16(-32768) - 1; }), 6);
  EXPECT_EQ(OverflowNumber([] { return -Int16(-32768); }), 6);
  EXPECT_EQ(OverflowNumber([] { return Int16(200) * 200; }), 6);
  EXPECT_EQ(OverflowNumber([] { return Int16(40000); }), 6);
}

TEST(Checked, RoundsHalvesToTheEvenNeighbour) {
  EXPECT_EQ(Int16::Round(2.5).Value(), 2);
  EXPECT_EQ(Int16::Round(3.5).Value(), 4);
  EXPECT_EQ(Int16::Round(-2.5).Value(), -2);
  EXPECT_EQ(Int16::Round(10679.6).Value(), 10680);
  EXPECT_EQ(OverflowNumber([] { return Int16::Round(32767.5); }), 6);
  EXPECT_EQ(Int32::Round(57600).Value(), 57600);
}

}  // namespace
}  // namespace quillmere
