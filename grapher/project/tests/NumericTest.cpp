/*
 * Calls the numeric helpers on small inputs worked out by hand: rounding, axis ticks, number
 * formats, statistics, transforms, random deviates and text fields. Most helpers return a flag or
 * count and write their result through a reference, so both are checked, and for some refusals
 * also that the caller's values stay as they were. Comparisons are exact where the result is, and
 * carry a tolerance where float rounding or random noise enters. The scale test runs several of
 * the same helpers again on data multiplied by very small and very large units.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "project/numeric/AxisRange.h"
#include "project/numeric/MinimalStandardRandom.h"
#include "project/numeric/NumberFormat.h"
#include "project/numeric/Rounding.h"
#include "project/numeric/TextFields.h"
#include "project/numeric/ValueScale.h"
#include "project/numeric/ValueTransforms.h"
#include "project/numeric/VectorStats.h"

using namespace grapher;

TEST(Rounding, HalvesGoAwayFromZero) {
  const struct {
    double x;
    double nearest;
  } cases[] = {{2.5, 3}, {-2.5, -3}, {2.4999, 2}, {-0.4, 0}, {0.5, 1}};
  for (const auto& c : cases) EXPECT_EQ(RoundNearest(c.x), c.nearest) << c.x;
  // RoundClamp answers as adding 0.5 and dropping the fraction does, unlike RoundNearest for
  // negative values: -2.7 + 0.5 = -2.2 gives -2, where the nearest whole number is -3.
  EXPECT_EQ(RoundClamp(-2.7, -5, 5), -2);
  EXPECT_EQ(RoundClamp(2.5, -5, 5), 3);
  EXPECT_EQ(RoundClamp(9.9, 0, 7), 7);
  EXPECT_EQ(RoundClamp(-5.7, -5, 5), -5);
  // Values far beyond the range of an int must end at a limit, and NaN, which compares false with
  // everything, must still give a number in range.
  EXPECT_EQ(RoundClamp(1e30, 0, 7), 7);
  EXPECT_EQ(RoundClamp(-1e30, 0, 7), 0);
  EXPECT_EQ(RoundClamp(std::nan(""), 0, 7), 0);
  EXPECT_DOUBLE_EQ(RoundSignificant(0.0347, 1), 0.03);
  EXPECT_DOUBLE_EQ(RoundSignificant(0.0351, 1), 0.04);
  // Two digits of 1234.5 means rounding to hundreds: -12.345 becomes -12, then -1200.
  EXPECT_DOUBLE_EQ(RoundSignificant(-1234.5, 2), -1200);
  EXPECT_DOUBLE_EQ(RoundSignificant(0.96, 0), 1);
}

TEST(AxisRange, NiceTicks) {
  std::vector<float> ticks;
  ASSERT_TRUE(GetNiceAxisRange(0, 10, ticks, 5, 0));
  EXPECT_EQ(ticks, (std::vector<float>{0, 2, 4, 6, 8, 10}));
  // The width 2.2 over 5 intervals is 0.44, taken as a step of 0.5. The ends then move outward to
  // multiples of it, -1 and 1.5, so the ticks enclose the data.
  ASSERT_TRUE(GetNiceAxisRange(-0.83, 1.37, ticks, 5, 0.01));
  EXPECT_EQ(ticks, (std::vector<float>{-1.0f, -0.5f, 0, 0.5f, 1.0f, 1.5f}));
  std::vector<float> untouched{42};
  // A range without width is refused and the caller's ticks are kept.
  EXPECT_FALSE(GetNiceAxisRange(3, 3, untouched, 5, 0));
  EXPECT_EQ(untouched, std::vector<float>{42});
  double step = 0;
  // 0.7 / 5 = 0.14, for which the nice step is 0.1.
  GetNiceStep(0, 0.7, 5, step);
  EXPECT_DOUBLE_EQ(step, 0.1);
  GetNiceStep(5, 5, 5, step);  // moved apart by 1.25 each side, one interval
  EXPECT_DOUBLE_EQ(step, 2);
}

TEST(NumberFormat, TickAndValueFormats) {
  // With several ticks their spacing picks the decimals: 0.25 gives one, 0.05 two, 1 none, and 20
  // goes to %G. A single tick has no spacing, so its own size decides between one decimal and %G.
  const struct {
    std::vector<float> ticks;
    const char* format;
  } ticks[] = {{{0, 0.25f, 0.5f}, "%#.1f"}, {{0, 0.05f, 0.1f}, "%#.2f"}, {{0, 1, 2}, "%.0f"}, {{0, 20, 40}, "%G"},
               {{0.25f}, "%#.1f"}, {{3}, "%#.1f"}, {{3e-6f}, "%G"}, {{3e6f}, "%G"}};
  for (const auto& c : ticks) EXPECT_EQ(GetTickLabelFormat(c.ticks), c.format) << c.ticks.size();

  // The largest magnitude sets the decimals, sign ignored: 250 gives one, 7 two, 0.05 three. Whole
  // values such as 1 and 250 need none, and 20000 or 0.0005 goes to %G.
  const struct {
    std::vector<float> values;
    const char* format;
  } values[] = {{{1.5f, 250}, "%#.1f"}, {{1, 250}, "%.0f"}, {{-0.5f, -250.3f}, "%#.1f"}, {{0.01f, 0.05f}, "%#.3f"},
                {{20000}, "%G"},        {{0.0005f}, "%G"},  {{-3, 7}, "%.0f"}, {{-3.5f, 7}, "%#.2f"}};
  for (const auto& c : values) EXPECT_EQ(GetValueFormat(c.values), c.format) << c.values.back();
}

TEST(NumberFormat, TrimTrailingZeros) {
  const struct {
    const char* in;
    const char* out;
    bool changed;
  } cases[] = {{"1.500", "1.5", true}, {"2.000", "2", true}, {"100", "100", false}, {"0.0", "0", true},
               {"-10.250000", "-10.25", true}};
  for (const auto& c : cases) {
    std::string text = c.in;
    EXPECT_EQ(TrimTrailingZeros(text), c.changed) << c.in;
    EXPECT_EQ(text, c.out);
  }
}

// -0.0000004 vanishes at six decimals and would leave a minus before a bare zero; -0.000001 is
// still visible and keeps its sign.
TEST(NumberFormat, TrimmedValuesShowNoSignOnZero) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{2.5, "2.5"}, {-0.25, "-0.25"}, {0, "0"}, {-1e-7, "0"}, {-0.0000004, "0"}, {-0.000001, "-0.000001"}};
  for (const auto& c : cases) EXPECT_EQ(FormatTrimmed(c.value), c.text) << c.value;
}

TEST(VectorStats, DistinctValuesQuantilesAndClassLimits) {
  int count = 0;
  float lo = 0;
  float hi = 0;
  // 1 and 1.0000005 count as one value, which leaves 1 and 2.
  EXPECT_TRUE(CountDistinctValues({2, 1, 1.0000005f}, count, lo, hi));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 2);
  std::vector<float> seventy;
  for (int i = 0; i < 70; ++i) seventy.push_back(static_cast<float>(i));
  // Counting gives up on too many distinct values, so after false the 63 is not their true number.
  EXPECT_FALSE(CountDistinctValues(seventy, count, lo, hi));
  EXPECT_EQ(count, 63);

  // The input need not be sorted. The median of four values lies halfway between the middle two:
  // (2 + 3) / 2.
  EXPECT_FLOAT_EQ(GetQuantile({4, 1, 3, 2}, 0.5), 2.5f);
  EXPECT_FLOAT_EQ(GetQuantile({1, 2, 3}, 0.5), 2);
  EXPECT_FLOAT_EQ(GetQuantile({1, 2, 3}, 1), 3);

  std::vector<float> limits;
  // Five classes need four limits, each the highest value of its class; the last class has none.
  // The limits 2, 4, 6, 8 put two values in each class.
  EXPECT_EQ(ComputeClassLimits({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5, 10, limits), 5);
  EXPECT_EQ(limits, (std::vector<float>{2, 4, 6, 8}));
  // The repeated 2 makes one class, so the distinct values 1, 2, 3 and 5 give four classes.
  EXPECT_EQ(ComputeClassLimits({3, 1, 2, 2, 5}, 4, 4, limits), 4);
  EXPECT_EQ(limits, (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(ComputeClassLimits({1, 2}, 1, 10, limits), 1);
  EXPECT_TRUE(limits.empty());
}

TEST(VectorStats, CorrelationAndIndexSort) {
  EXPECT_FLOAT_EQ(GetCorrelation({1, 2, 3}, {2, 4, 6}), 1);
  EXPECT_FLOAT_EQ(GetCorrelation({1, 2, 3}, {3, 2, 1}), -1);
  // A single pair gives 1, while a series without any spread gives 0 instead of a division by
  // zero.
  EXPECT_FLOAT_EQ(GetCorrelation({1}, {5}), 1);
  EXPECT_FLOAT_EQ(GetCorrelation({1, 1, 1}, {1, 2, 3}), 0);
  double doubles[3] = {};
  // The last argument is the room in the target: two values fit in three places, but not in one.
  EXPECT_TRUE(CopyToDoubles({1.5f, 2}, doubles, 3));
  EXPECT_EQ(doubles[1], 2.0);
  float floats[1] = {};
  EXPECT_FALSE(CopyFloats({1, 2}, floats, 1));
  std::vector<int> index;
  // The index lists positions in ascending order of value: 1 stands at position 1, 2 at position 2
  // and 3 at position 0.
  IndexSort({3, 1, 2}, index, 3);
  EXPECT_EQ(index, (std::vector<int>{1, 2, 0}));
}

TEST(VectorStats, BankingToFortyFiveDegrees) {
  double aspect = 0;
  // A straight line of slope 2 is banked by halving the vertical scale.
  ASSERT_TRUE(GetBankingAspectRatio({0, 1, 2, 3}, {0, 2, 4, 6}, aspect, 100, 0.001));
  EXPECT_NEAR(aspect, 0.5, 1e-4);
  // Both points share one x, so no slope exists to bank and the call is refused.
  EXPECT_FALSE(GetBankingAspectRatio({1, 1}, {0, 2}, aspect, 10, 0.01));
}

// Values that differ by rounding of their own magnitude count as equal, and a spread at rounding
// level as none, in any units: the same answers at every scale.
TEST(ValueScale, RulesAndTheStatisticsOnThemHoldInAnyUnits) {
  // Takes the vector by value, so the caller's data stay unscaled. The product is rounded to
  // float, which is why the expected magnitude below goes through the same cast.
  const auto scaled = [](std::vector<float> v, double u) {
    for (float& x : v) x = static_cast<float>(x * u);
    return v;
  };
  // All-zero data give no scale to measure against, and must count as zero and not as a spread.
  EXPECT_TRUE(CountsAsZero(0, 0));
  EXPECT_TRUE(NegligibleSpread(0, 0));
  EXPECT_TRUE(NegligibleRange(0, 0));
  for (const double u : {1e-12, 1e-6, 1.0, 1e6, 1e12}) {
    SCOPED_TRACE(u);
    EXPECT_EQ(LargestMagnitude(scaled({-3, 2}, u)), static_cast<double>(static_cast<float>(3 * u)));
    EXPECT_TRUE(CountsAsZero(1e-7 * u, 1 * u));
    EXPECT_FALSE(CountsAsZero(1e-5 * u, 1 * u));
    // Spreads are in squared units, hence u * u, and their limit lies between 1e-14 and 1e-10, the
    // squares of the 1e-7 and 1e-5 used for plain values.
    EXPECT_TRUE(NegligibleSpread(1e-14 * u * u, 1 * u * u));
    EXPECT_FALSE(NegligibleSpread(1e-10 * u * u, 1 * u * u));
    EXPECT_TRUE(NegligibleRange(-2 * u, -2 * u * (1 - 1e-7)));
    EXPECT_FALSE(NegligibleRange(-2 * u, -2 * u * (1 - 1e-5)));
    // Beside the other axis of a diagram in the same units: noise beside real scores is none,
    // scores in small units beside scores in the same units are real.
    EXPECT_TRUE(NegligibleBeside(-0.97e-16 * u, 1.1e-16 * u, 1.6 * u));
    EXPECT_FALSE(NegligibleBeside(-0.97e-16 * u, 1.1e-16 * u, 2e-16 * u));
    EXPECT_FALSE(NegligibleBeside(-0.5 * u, 0.1 * u, 1.6 * u));
    EXPECT_TRUE(NegligibleBeside(3 * u, 3 * u, 0));

    int count = 0;
    float lo = 0, hi = 0;
    // 1.0000005 merges with 1, leaving 0, 1, 2 and 3.
    EXPECT_TRUE(CountDistinctValues(scaled({2, 1, 1.0000005f, 3, 0}, u), count, lo, hi));
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(CountDistinctValues(scaled({5, 5, 5}, u), count, lo, hi));
    EXPECT_EQ(count, 1);

    EXPECT_NEAR(GetCorrelation(scaled({1, 2, 3, 4}, u), scaled({2, 4, 7, 7.5f}, u)),
                GetCorrelation({1, 2, 3, 4}, {2, 4, 7, 7.5f}), 1e-6);
    EXPECT_EQ(GetCorrelation(scaled({1, 2, 3}, u), scaled({4, 4, 4}, u)), 0);

    std::vector<float> ticks, unitTicks;
    ASSERT_TRUE(GetNiceAxisRange(0.23 * u, 0.91 * u, ticks, 5, 0.01));
    ASSERT_TRUE(GetNiceAxisRange(0.23, 0.91, unitTicks, 5, 0.01));
    ASSERT_EQ(ticks.size(), unitTicks.size());
    // Dividing by the unit must give the unscaled ticks, so the choice of step cannot depend on an
    // absolute size.
    for (std::size_t k = 0; k < ticks.size(); ++k) EXPECT_NEAR(ticks[k] / u, unitTicks[k], 1e-5);
    EXPECT_FALSE(GetNiceAxisRange(0.5 * u, 0.5 * u * (1 + 1e-7), ticks, 5, 0.01));

    // Equal values have no spread to take the noise from, so their magnitude serves: 0.02 * 3 =
    // 0.06, with a little room for float rounding.
    std::vector<float> equal = scaled({3, 3, 3}, u);
    ASSERT_TRUE(JitterValues(equal, 0.02));
    for (float v : equal) EXPECT_NEAR(v, 3 * u, 0.0601 * u);

    double aspect = 0;
    // Both axes are scaled alike, so the slope and its aspect ratio do not change.
    ASSERT_TRUE(GetBankingAspectRatio(scaled({0, 1, 2, 3}, u), scaled({0, 2, 4, 6}, u), aspect, 100, 0.001));
    EXPECT_NEAR(aspect, 0.5, 1e-4);
  }
}

TEST(ValueTransforms, KindsAndTheirDomains) {
  std::vector<float> v{1, 2, -2};
  // The second argument is the kind and the third its constant C: 1 is the logarithm of x + C, 2
  // the exponential less C, 3 the power C.
  ASSERT_TRUE(TransformValues(v, 3, 3.000001));  // taken as 3, so negative values cube
  EXPECT_EQ(v, (std::vector<float>{1, 8, -8}));
  // Just below a whole number is the same whole power, as validation takes it.
  std::vector<float> below{-2};
  ASSERT_TRUE(TransformValues(below, 3, 2.999995));
  EXPECT_EQ(below, (std::vector<float>{-8}));
  // A constant that is not close to a whole number is left as it is.
  EXPECT_EQ(NearestWholeConstant(2.5), 2.5);
  std::vector<float> roots{4, 9};
  ASSERT_TRUE(TransformValues(roots, 3, 0.5));
  EXPECT_EQ(roots, (std::vector<float>{2, 3}));
  std::vector<float> e{0, 1};
  ASSERT_TRUE(TransformValues(e, 2, 1));  // exp(x) - C
  EXPECT_FLOAT_EQ(e[0], 0);
  EXPECT_FLOAT_EQ(e[1], static_cast<float>(std::exp(1.0) - 1));
  std::vector<float> logs{0, 9};
  ASSERT_TRUE(TransformValues(logs, 1, 1));
  EXPECT_FLOAT_EQ(logs[1], static_cast<float>(std::log(10.0)));

  // Outside the domain: refused, values unchanged.
  std::vector<float> bad{1, -1};
  // The first value, 1, is within the domain and only -1 fails, since -1 + 1 = 0 has no logarithm.
  // The whole vector must be checked before any value is written.
  EXPECT_FALSE(TransformValues(bad, 1, 1));
  EXPECT_FALSE(TransformValues(bad, 3, 0.5));
  // There is no kind 4.
  EXPECT_FALSE(TransformValues(bad, 4, 1));
  EXPECT_EQ(bad, (std::vector<float>{1, -1}));
}

TEST(MinimalStandardRandom, PublishedCheckValueAndDeviates) {
  // Seeding the shuffle table takes the first 40 states; the published check is the 10,000th.
  MinimalStandardRandom bare(1);
  std::int32_t state = 0;
  // Starts at 41 because the constructor has used up the first 40 states, so the last call yields
  // state 10,000.
  for (int i = 41; i <= 10000; ++i) state = bare.NextState();
  EXPECT_EQ(state, 1043618065);

  MinimalStandardRandom shuffled(1);
  for (int i = 0; i < 1000; ++i) {
    const double d = shuffled.Next();
    // Deviates lie strictly above 0 and stay below 1, at most 0.99999988.
    ASSERT_GT(d, 0);
    ASSERT_LE(d, 0.99999988);
  }
  std::vector<float> values{0, 10, 10, 10};
  ASSERT_TRUE(JitterValues(values, 0.02));
  // The noise is at most 0.02 of the range of 10, that is 0.2 either way.
  for (std::size_t i = 1; i < values.size(); ++i) EXPECT_NEAR(values[i], 10, 0.2);
}

TEST(TextFields, FieldsAndFileNames) {
  const char* cursor = "a\tbb\t";
  std::string field;
  ASSERT_TRUE(NextField('\t', cursor, field));
  EXPECT_EQ(field, "a");
  ASSERT_TRUE(NextField('\t', cursor, field));
  EXPECT_EQ(field, "bb");
  // The text ends with a tab, so one more, empty field follows it. The cursor becomes null only
  // with that last field, which is how an empty field differs from the end.
  ASSERT_TRUE(NextField('\t', cursor, field));
  EXPECT_EQ(field, "");
  EXPECT_EQ(cursor, nullptr);
  EXPECT_FALSE(NextField('\t', cursor, field));
  // Both kinds of slash separate folders on every platform, and a name without any comes back
  // whole.
  EXPECT_EQ(GetFileNameFromPath("C:\\proj\\data\\spe.dta"), "spe.dta");
  EXPECT_EQ(GetFileNameFromPath("/home/x/valley.con"), "valley.con");
  EXPECT_EQ(GetFileNameFromPath("plain.sol"), "plain.sol");
}
