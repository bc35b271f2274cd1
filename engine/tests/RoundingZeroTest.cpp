#include <gtest/gtest.h>

#include "output/VariableValue.h"
#include "results/RoundingZero.h"

namespace engine {
namespace {

// Which axes the environmental variables span, as the extraction asks after each axis.
TEST(RoundingZero, TheVariablesSpanTheAxesUntilTheirSpaceIsUsedUp) {
  struct Case {
    const char* what;
    VariableSpace space;
    int canonical, termsInSpace, axis, spanned;
  };
  const Case cases[] = {
      {"two variables, first axis", {2, 1, 0, 0}, 2, 0, 1, 4},
      {"two variables, second axis", {2, 1, 0, 0}, 2, 0, 2, 2},
      {"one variable", {1, -1, 0, 0}, 1, 0, 1, 1},
      {"a term of the first axis in the space", {2, 2, 0, 0}, 2, 1, 1, 1},
      // A term made after the last canonical axis is not put in the space.
      {"hybrid, the term after its canonical axis", {2, 2, 0, 0}, 1, 0, 1, 4},
      {"hybrid, fewer canonical axes than variables", {3, 1, 0, 0}, 1, 0, 1, 4},
      {"hybrid, a later axis", {3, 1, 0, 0}, 1, 0, 2, 4},
      {"detrending by segments", {2, 0, 0, 0}, 2, 0, 2, 4},
      {"ranked sample scores", {2, 1, 1, 0}, 2, 0, 2, 4},
      {"ranked species scores", {2, 1, 0, 1}, 2, 0, 2, 4},
      {"no canonical axes", {2, 1, 0, 0}, 0, 0, 2, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(spannedAxes(c.space, c.canonical, c.termsInSpace, c.axis), c.spanned) << c.what;
}

// The rule is relative: the same value against its scale is kept or cleared in any units.
TEST(RoundingZero, RoundingIsJudgedAgainstTheScaleInAnyUnits) {
  for (double units : {1e-12, 1.0, 1e12}) {
    EXPECT_EQ(withoutRounding(-0.9e-16 * units, units), 0.0) << units;
    EXPECT_EQ(withoutRounding(2e-9 * units, units), 2e-9 * units) << units;
  }
  EXPECT_EQ(withoutRounding(0.0, 0.0), 0.0);
  EXPECT_EQ(withoutRounding(1e-300, 0.0), 1e-300);
}

// A mean of 0 beside a deviation in exponent form reads as the zeros of the other rows.
TEST(RoundingZero, AZeroMeanIsWrittenAsTheOtherRowsWriteZero) {
  EXPECT_EQ(editVariableValue(0.0, 0.07356, 14), "        0.0000");
  EXPECT_EQ(editVariableValue(0.07356, 0.07356, 14), "    0.7356E-01");
}

}  // namespace
}  // namespace engine
