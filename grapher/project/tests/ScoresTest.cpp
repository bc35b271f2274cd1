/*
 * Checks how score ranges are computed, stored and scaled to fit a drawing extent. Limits go into
 * range pairs, a pair or a bag of pairs is fitted to an extent, and the resulting scale is read
 * back from the pairs. The bag works on the caller's own pairs, so a test sees the effect of a bag
 * call in its local variables. Refused log entries are checked at the end.
 */
#include <gtest/gtest.h>

#include "project/archive/Archive.h"
#include "project/ProjectLog.h"
#include "project/scores/ScoresBag.h"
#include "project/tests/RecordingLog.h"

using namespace grapher;

namespace {

ScoresRangePair PairOf(float x0, float x1, float y0, float y1) {
  ScoresRangePair pair;
  pair.horizontal.SetLimits(x0, x1);
  pair.vertical.SetLimits(y0, y1);
  return pair;
}

}  // namespace

TEST(ScoresRange, ComputeAndStore) {
  ScoresRange range;
  // Empty input is reported by the return value alone: the range still counts as valid, with a
  // count of 0.
  EXPECT_FALSE(range.Compute({}));
  EXPECT_TRUE(range.IsValid());
  EXPECT_EQ(range.GetCount(), 0);
  ASSERT_TRUE(range.Compute({3, 1, 2}));
  EXPECT_EQ(range.GetMinimum(), 1);
  EXPECT_EQ(range.GetMaximum(), 3);
  EXPECT_EQ(range.GetMean(), 2);
  EXPECT_EQ(range.GetCount(), 3);

  Archive out;
  ScoresRange invalid;
  invalid.Serialize(out);
  std::vector<std::uint8_t> bytes = out.Bytes();
  ASSERT_EQ(bytes.size(), 24u);
  ScoresRange back;
  // Limits are set first so that the target does not start in the default state that the archive
  // holds; the invalid state must come from reading.
  back.SetLimits(1, 2);
  Archive in(bytes);
  back.Serialize(in);
  EXPECT_FALSE(back.IsValid());
  bytes[0] = 2;  // only a word of 1 is valid
  Archive in2(bytes);
  back.Serialize(in2);
  EXPECT_FALSE(back.IsValid());
}

TEST(ScoresBag, CommonRescaling) {
  ScoresBag empty;
  EXPECT_EQ(empty.GetScale(), 1.0f);
  const ScoresExtent box = empty.GetJointExtent();
  EXPECT_EQ(box.xmin, 0.0f);
  EXPECT_EQ(box.ymax, 0.0f);
  EXPECT_TRUE(empty.RescaleOptimally({-1, 1, -1, 1}, NoProjectLog()));

  ScoresRangePair pair = PairOf(-2, 4, -1, 1);
  // The side needing the strongest shrinking decides for both axes: 0.95 / 4 = 0.2375 beats 0.95 /
  // 2 on the left and 0.95 / 1 vertically.
  ASSERT_TRUE(FitScaleToExtent(pair, {-0.95f, 0.95f, -0.95f, 0.95f}, NoProjectLog()));
  EXPECT_FLOAT_EQ(pair.horizontal.GetScale(), 0.2375f);
  EXPECT_FLOAT_EQ(pair.vertical.GetScale(), 0.2375f);

  ScoresRangePair a = PairOf(-2, 1, -1, 1);
  ScoresRangePair b = PairOf(-1, 4, -0.5f, 0.5f);
  // The joint extent is -2 to 4 by -1 to 1, so the scale is again 0.2375, even for b's narrower
  // vertical range.
  ScoresBag bag;
  bag.Add(a);
  bag.Add(b);
  ASSERT_TRUE(bag.RescaleOptimally({-0.95f, 0.95f, -0.95f, 0.95f}, NoProjectLog()));
  EXPECT_FLOAT_EQ(a.horizontal.GetScale(), 0.2375f);
  EXPECT_FLOAT_EQ(b.vertical.GetScale(), 0.2375f);
  bag.MultiplyScales(2, 4);
  EXPECT_FLOAT_EQ(b.horizontal.GetScale(), 0.475f);
  EXPECT_FLOAT_EQ(b.vertical.GetScale(), 0.95f);

  // A joint extent that already fits keeps (or gets back) scale 1.
  ScoresRangePair small = PairOf(-0.8f, 0.8f, -0.8f, 0.8f);
  ScoresBag fits;
  fits.Add(small);
  fits.SetScale(3);
  small.horizontal.SetScale(1);
  small.vertical.SetScale(1);
  ASSERT_TRUE(fits.RescaleOptimally({-1, 1, -1, 1}, NoProjectLog()));
  EXPECT_EQ(fits.GetScale(), 1.0f);
}

TEST(ScoresBag, NegligibleRangeIsLoggedAndTakesTheReference) {
  RecordingLog log;
  ScoresRangePair flat = PairOf(3, 3, -1, 1);
  FitScaleToExtent(flat, {-2, 2, -1, 1}, log);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "3:Horizontal range of scores is negligible (values around 2.000000)\r\n");
  // A type the log does not know is refused, and so is all text where there is no log.
  EXPECT_FALSE(AddToProjectLog(log, "unknown type", static_cast<LogType>(9)));
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_FALSE(AddToProjectLog(NoProjectLog(), "no project", kLogSkipped));
}
