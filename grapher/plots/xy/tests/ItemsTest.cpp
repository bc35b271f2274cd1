/*
 * Checks the small steps by which values and items become what an XY plot shows: masks and rules
 * settle which items take part, values are transformed or scaled, series members become line
 * points, and lines are cut around labels. Each step is called directly on small hand-made input,
 * so the tests need no diagram and share no state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plots/xy/items/BinomialProportions.h"
#include "plots/xy/items/EffectiveItems.h"
#include "plots/xy/items/LabelGap.h"
#include "plots/xy/items/PlotValueTransform.h"
#include "plots/xy/items/SeriesLine.h"
#include "project/rules/AbsoluteRangeRule.h"

namespace graph::plots {

namespace {

using grapher::CAvailability;
using Mask = std::vector<std::uint8_t>;

CAvailability Of(Mask m) { return CAvailability(0, std::move(m)); }

TEST(EffectiveItemsTest, EnforcedItemsPassRulesAndGroupButNeverLackAValue) {
  XYItemMasks masks;
  masks.unsuppressed = Of({1, 1, 1, 0, 1, 1});
  masks.enforced = Of({0, 0, 0, 1, 0, 1});        // item 3 suppressed, item 5 without a response
  masks.explicitSelection = Of({1, 1, 0, 0, 1, 1});
  masks.labelItems = Of({1, 1, 1, 1, 1, 1});
  masks.xItems = Of({1, 1, 1, 1, 1, 1});
  masks.yItems = Of({1, 1, 1, 1, 0, 0});
  const std::vector<CAvailability> rules{Of({1, 0, 1, 0, 1, 0})};
  // Item 1 fails the rule and item 2 is outside the selection. Item 3 is suppressed, unselected
  // and failed by the rule, yet enforcing brings it in. Items 4 and 5 have no y value, which
  // enforcing cannot make up for.
  EXPECT_EQ(EffectiveItems(masks, rules).GetMask(), (Mask{1, 0, 0, 1, 0, 0}));

  const CAvailability attribute = Of({0, 1, 1, 1, 1, 1});
  // Held by pointer, so the attribute's mask has to outlive the call. It takes out item 0, while
  // item 2 comes in once no selection bars it.
  masks.attributeItems = &attribute;
  masks.explicitSelection = CAvailability();  // no group: no restriction
  EXPECT_EQ(EffectiveItems(masks, rules).GetMask(), (Mask{0, 0, 1, 1, 0, 0}));
}

TEST(EffectiveItemsTest, AnInvertedTValueBandKeepsVariablesBeyondItOnEitherAxis) {
  const std::vector<float> axis1{0.5f, 3.0f, -1.0f, -0.2f, 1.9f};
  const std::vector<float> axis2{-1.5f, 0.1f, -2.5f, 2.1f, -2.0f};
  // The value larger in size is taken with its sign: 0.5 and -1.5 give -1.5.
  const std::vector<float> values = LargerAxisValues(axis1, axis2);
  EXPECT_EQ(values, (std::vector<float>{-1.5f, 3.0f, -2.5f, 2.1f, -2.0f}));  // a tie takes the second
  grapher::CIRInAbsoluteRange rule;
  rule.SetValues(&values, 0, 0, 0);
  // Inverted, the band keeps what lies outside it, and its bounds count as inside: -2.5 and 2.1
  // are kept, -2.0 is not.
  rule.SetRange(-2, 2, true);
  std::vector<std::uint8_t> flags;
  ASSERT_TRUE(rule.GetFlags(5, flags));
  EXPECT_EQ(flags, (Mask{0, 1, 1, 1, 0}));
}

TEST(PlotValueTransformTest, ResultsThatAreNotFiniteLeaveTheValuesUntransformed) {
  struct Case {
    std::vector<float> values;
    int code;
    float constant;
    TransformResult result;
    std::vector<float> after;
  };
  const Case cases[] = {
      {{0, 1}, 1, 1, TransformResult::Applied, {0, std::log(2.0f)}},
      {{0, 1}, 1, 0, TransformResult::Refused, {0, 1}},        // ln(0)
      {{1, 200}, 2, 0, TransformResult::Refused, {1, 200}},    // exp(200) overflows a float
      {{4, 9}, 3, 0.5f, TransformResult::Applied, {2, 3}},
      {{4, 9}, -1, 0, TransformResult::Applied, {4, 9}},
  };
  for (const Case& c : cases) {
    // Values change in place, hence the copy. A refusal covers the whole list: 1 stays 1 beside
    // 200, although its own exponential would fit.
    std::vector<float> v = c.values;
    EXPECT_EQ(TransformPlotValues(v, c.code, c.constant, false), c.result) << c.code << " " << c.constant;
    ASSERT_EQ(v.size(), c.after.size());
    for (std::size_t i = 0; i < v.size(); ++i) EXPECT_FLOAT_EQ(v[i], c.after[i]);
  }
}

TEST(BinomialProportionsTest, CountsBecomeProportionsOrPresence) {
  const CAvailability yItems = Of({1, 1, 0, 1});
  const CAvailability included = Of({1, 0, 0, 1});
  // Values are packed by the y items, so these three belong to items 0, 1 and 3, while the two
  // totals belong to the included items 0 and 3. Item 0 becomes 3 / 6; item 1, not included, keeps
  // its 5.
  std::vector<float> values{3, 5, 4};
  ApplyBinomialTotals(values, yItems, included, {6, 0});
  EXPECT_EQ(values, (std::vector<float>{0.5f, 5, 4}));  // a total below 0.00001 divides by 1

  std::vector<float> presence{0.0f, 5, 3.0f};
  // With totals of 1 throughout, values turn into presence: 3 becomes 1, not 3 / 1.
  ApplyBinomialTotals(presence, yItems, included, {1, 1});
  EXPECT_EQ(presence, (std::vector<float>{0, 5, 1}));
}

TEST(SeriesLineTest, AMemberOutsideThePlotDropsOrEndsTheLineUnlessIncompleteSeriesAreDrawn) {
  const WorldRect plot(0, 0, 1, 1);
  const std::vector<std::optional<Position>> members{Position(0.1f, 0.1f), Position(2, 0.5f), std::nullopt,
                                                      Position(0.9f, 0.9f)};
  EXPECT_FALSE(SeriesLinePoints(members, plot, false));
  const auto bridged = SeriesLinePoints(members, plot, true);
  ASSERT_TRUE(bridged);
  EXPECT_EQ(*bridged, (std::vector<Position>{{0.1f, 0.1f}, {0.9f, 0.9f}}));
  // A single point left over makes no line, even when incomplete series are drawn.
  EXPECT_FALSE(SeriesLinePoints({Position(0.5f, 0.5f), std::nullopt}, plot, true));

  // Attribute plots end the line at the first member outside; a member not plotted still drops it.
  const std::vector<std::optional<Position>> thirdOutside{Position(0.1f, 0.1f), Position(0.2f, 0.2f),
                                                           Position(2, 0.5f), Position(0.9f, 0.9f)};
  const auto ended = SeriesLinePoints(thirdOutside, plot, false, OutsideMember::EndsLine);
  ASSERT_TRUE(ended);
  EXPECT_EQ(*ended, (std::vector<Position>{{0.1f, 0.1f}, {0.2f, 0.2f}}));
  // Drawing incomplete series overrides ending the line: the outside member is skipped and the
  // fourth still counts.
  EXPECT_EQ(SeriesLinePoints(thirdOutside, plot, true, OutsideMember::EndsLine)->size(), 3u);
  EXPECT_FALSE(SeriesLinePoints({Position(0.1f, 0.1f), std::nullopt, Position(0.2f, 0.2f), Position(0.3f, 0.3f)},
                                plot, false, OutsideMember::EndsLine));

  // An index past the attribute table falls back to entry 0, so 20 of 16 gives 0 and not 4, while
  // response colours wrap round.
  EXPECT_EQ(SeriesAttributeIndex(20, 16), 0);
  EXPECT_EQ(SeriesAttributeIndex(15, 16), 15);
  EXPECT_EQ(ResponseColourIndex(64, 64), 0);
  EXPECT_EQ(ResponseColourIndex(65, 64), 1);
}

// A line under a label leaves a gap a margin wider than the text; one that passes beside the text,
// or only touches it, as under a label standing on it, stays whole; one wholly under it keeps
// nothing.
TEST(LabelGapTest, ALineLeavesAGapWhereItPassesThroughTheText) {
  using Line = std::vector<Position>;
  const WorldRect text(0.4f, 0.4f, 0.6f, 0.5f);
  const struct {
    std::string what;
    Line line;
    std::vector<Line> pieces;
  } cases[] = {
      {"through", {{0, 0.45f}, {1, 0.45f}}, {{{0, 0.45f}, {0.35f, 0.45f}}, {{0.65f, 0.45f}, {1, 0.45f}}}},
      {"standing on it", {{0, 0.4f}, {1, 0.4f}}, {{{0, 0.4f}, {1, 0.4f}}}},
      {"beside it", {{0, 0.38f}, {0.5f, 0.38f}, {1, 0.2f}}, {{{0, 0.38f}, {0.5f, 0.38f}, {1, 0.2f}}}},
      {"ending under it", {{0, 0.45f}, {0.5f, 0.45f}}, {{{0, 0.45f}, {0.35f, 0.45f}}}},
      {"wholly under it", {{0.45f, 0.45f}, {0.55f, 0.45f}}, {}},
      {"rising across a corner",
       {{0.3f, 0.3f}, {0.7f, 0.7f}},
       {{{0.3f, 0.3f}, {0.35f, 0.35f}}, {{0.55f, 0.55f}, {0.7f, 0.7f}}}},
      // Closed: one piece from the gap round to the gap.
      {"closed",
       {{0.2f, 0.45f}, {0.8f, 0.45f}, {0.8f, 0.9f}, {0.2f, 0.9f}, {0.2f, 0.45f}},
       {{{0.65f, 0.45f}, {0.8f, 0.45f}, {0.8f, 0.9f}, {0.2f, 0.9f}, {0.2f, 0.45f}, {0.35f, 0.45f}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The text itself decides whether to cut, the text widened by 0.05 where to cut: 0.35 to 0.65
    // across, 0.35 to 0.55 up. So the line at 0.38 stays whole though inside the margin, and the
    // diagonal resumes at 0.55, where it leaves through the top.
    const std::vector<Line> pieces = LinePiecesBesideLabel(c.line, text, 0.05f);
    ASSERT_EQ(pieces.size(), c.pieces.size());
    for (std::size_t p = 0; p < pieces.size(); ++p) {
      ASSERT_EQ(pieces[p].size(), c.pieces[p].size()) << "piece " << p;
      for (std::size_t i = 0; i < pieces[p].size(); ++i) {
        EXPECT_NEAR(pieces[p][i].x, c.pieces[p][i].x, 1e-6f) << "piece " << p << " point " << i;
        EXPECT_NEAR(pieces[p][i].y, c.pieces[p][i].y, 1e-6f) << "piece " << p << " point " << i;
      }
    }
  }
}

// A label stands only where what is left of its line shows: a stub or a loop all but cut away
// by the gap reads as a label with no line.
TEST(LabelGapTest, ALineStaysVisibleOnlyWhenEveryPieceBesideTheGapIsLongEnough) {
  using Line = std::vector<Position>;
  const struct {
    std::string what;
    LinePieces pieces;
    bool visible;
  } cases[] = {
      {"both sides long", {{{0, 0}, {0.3f, 0}}, {{0.7f, 0}, {1, 0}}}, true},
      {"a loop cut once", {{{0.6f, 0}, {0.6f, 0.5f}, {0.4f, 0.5f}, {0.4f, 0}}}, true},
      {"a stub of no length", {{{0, 0}, {0.3f, 0}}, {{0.7f, 0}, {0.7f, 0}}}, false},
      {"a stub shorter than the least", {{{0, 0}, {0.3f, 0}}, Line{{0.7f, 0}, {0.705f, 0.005f}}}, false},
      {"a loop all but cut away", {Line{{0.5f, 0}, {0.51f, 0.01f}, {0.5f, 0.02f}}}, false},
      {"nothing left", {}, false},
  };
  // One piece too short spoils the whole line. Against the least of 0.05, the slanting stub is
  // about 0.007 long and the loop all but cut away about 0.028.
  for (const auto& c : cases) EXPECT_EQ(LineStaysVisible(c.pieces, 0.05f), c.visible) << c.what;
}

}  // namespace
}  // namespace graph::plots
