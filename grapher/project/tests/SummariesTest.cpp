/*
 * Checks the texts, lists and histogram bars that summaries of variables and samples show, using
 * small inputs whose results can be worked out by hand. The variable summaries are filled by
 * SetInfo with either a mask or a list of item numbers, and the float summary then needs Recompute
 * before its statistics can be read. The sample summaries and the bars come from free functions
 * that return finished results. Expected strings are compared exactly, including leading blanks
 * and the number of decimals.
 */
#include <gtest/gtest.h>

#include "project/summaries/SampleSummary.h"
#include "project/summaries/VarSummaries.h"
#include "project/variables/VarFloat.h"

namespace grapher {
namespace {

// SetInfo takes the address of the variable, so the tests keep the result in a named local that
// outlives its use.
CVarFloat Floats(const std::vector<float>& values) {
  CVarFloat v("v", 0);
  v.SetValues(values);
  return v;
}

TEST(VarSummaryTest, KindTexts) {
  const char* expected[] = {"Labels", "Factor", "Logical", "Index", "Values", "Unknown", "Unknown", "Unknown"};
  // Codes 5 to 7 lie past the five named kinds and must fall back to Unknown, as must a negative
  // code.
  for (int kind = 0; kind < 8; ++kind) EXPECT_STREQ(VariableKindText(kind), expected[kind]) << kind;
  EXPECT_STREQ(VariableKindText(-1), "Unknown");
}

TEST(VarSummaryTest, StatisticsHistogramAndCopyText) {
  const CVarFloat four = Floats({1, 2, 3, 4});
  const std::vector<int> items{5, 6, 7, 9};
  FloatVSummary summary;
  summary.SetInfo(&four, "pH", nullptr, &items);
  ASSERT_TRUE(summary.Recompute());
  // A second call finds nothing new to work out and says so by returning false.
  EXPECT_FALSE(summary.Recompute());
  EXPECT_EQ(summary.mean, " 2.5000");
  EXPECT_EQ(summary.minimum, " 1.0000");
  EXPECT_EQ(summary.maximum, " 4.0000");
  EXPECT_EQ(summary.size, "4");
  EXPECT_EQ(summary.kind, "Values");
  EXPECT_GE(summary.bins.size(), 2u);
  // Items pair with values by position, so the gap at 8 gives 9 the fourth value. Copied values
  // are written short, as 1 and not 1.0000.
  EXPECT_EQ(summary.CopyText(), "Indices\tpH\n5\t1\n6\t2\n7\t3\n9\t4\n");

  // The same variable again keeps the first result, whatever the mask.
  const std::vector<unsigned char> mask{1, 0, 1};
  summary.SetInfo(&four, "pH", &mask, nullptr);
  // The mask would have given items 1 and 3, so the unchanged list shows that it was not applied.
  EXPECT_EQ(summary.items, items);
}

TEST(VarSummaryTest, AMaskPicksItemsAndOneValueHasNoHistogram) {
  const CVarFloat values = Floats({0.5f, 1.25f, 7});
  const std::vector<unsigned char> mask{1, 0, 1};
  FloatVSummary summary;
  summary.SetInfo(&values, "depth", &mask, nullptr);
  EXPECT_EQ(summary.items, (std::vector<int>{1, 3}));
  // The mask numbers the items but does not index the values: the second set entry, item 3, takes
  // the second value, 1.25, and 7 is left without an item.
  EXPECT_EQ(summary.values, (std::vector<float>{0.5f, 1.25f}));
  summary.RestrictToItems({3});
  EXPECT_EQ(summary.items, (std::vector<int>{3}));
  EXPECT_EQ(summary.size, "1");
  summary.RestrictToItems({42});  // none would remain: nothing dropped
  EXPECT_EQ(summary.items.size(), 1u);
  // Only item 3 with 1.25 remains, so mean, median and quartile coincide, the deviation is zero
  // and there is no range to divide into bins.
  ASSERT_TRUE(summary.Recompute());
  EXPECT_EQ(summary.mean, " 1.2500");
  EXPECT_EQ(summary.median, " 1.2500");
  EXPECT_EQ(summary.lowerQuartile, " 1.2500");
  EXPECT_EQ(summary.deviation, " 0.0000");
  EXPECT_TRUE(summary.bins.empty());

  const CVarFloat none = Floats({});
  FloatVSummary empty;
  const std::vector<int> noItems;
  empty.SetInfo(&none, "x", nullptr, &noItems);
  // With no values Recompute still reports a change, and the statistics show question marks.
  ASSERT_TRUE(empty.Recompute());
  EXPECT_EQ(empty.mean, "??");
}

TEST(VarSummaryTest, HistogramBarsFillTheBoxByCount) {
  const auto bars = HistogramBars(10, 0, 110, 50, {1, 0, 2, 4});
  // The box is 100 wide, so each of the four bins gets 25, and the largest count, 4, fills the
  // height of 50. The empty bin yields no bar but keeps its width, so bars[2] belongs to the
  // fourth bin. Count 1 is 12.5 high, rounded to 13.
  ASSERT_EQ(bars.size(), 3u);
  EXPECT_EQ(bars[0].left, 10);
  EXPECT_EQ(bars[0].right, 35);
  EXPECT_EQ(bars[0].top, 37);  // 50 - 13: halves round away from zero
  EXPECT_EQ(bars[2].top, 0);
  EXPECT_EQ(bars[2].right, 110);
  EXPECT_TRUE(HistogramBars(0, 0, 10, 10, {3}).empty());
}

TEST(LabelSummaryTest, ListsByMaskOrItemsAndChecksTheirLengths) {
  const std::vector<std::string> labels{"Achi mill", "Agro stol", "Aira prae"};
  LabelVSummary summary;
  const std::vector<unsigned char> mask{1, 0, 1};
  summary.SetInfo(labels, "Species", 3, &mask, nullptr);
  EXPECT_EQ(summary.CountText(), "2");
  // Unlike the float summary, a mask here picks labels by position: entry 3 takes the third label.
  EXPECT_EQ(summary.Lines(), (std::vector<std::string>{"[1] Achi mill", "[3] Aira prae"}));
  EXPECT_EQ(summary.CopyText(), "Indices\tSpecies\n1\tAchi mill\n3\tAira prae\n");

  const std::vector<unsigned char> zeros{0, 0, 0};
  summary.SetInfo(labels, "Species", 3, &zeros, nullptr);
  EXPECT_EQ(summary.CountText(), "0");
  EXPECT_TRUE(summary.Lines().empty());

  // Short lists are read only as far as they go.
  const std::vector<unsigned char> shortMask{1};
  summary.SetInfo(labels, "Species", 3, &shortMask, nullptr);
  EXPECT_EQ(summary.Lines(), (std::vector<std::string>{"[1] Achi mill"}));
  const std::vector<int> items{4, 8};
  summary.SetInfo(labels, "Species", 3, nullptr, &items);
  // Without a mask the count is the total passed in, 3, even though the two item numbers allow
  // only two lines.
  EXPECT_EQ(summary.CountText(), "3");
  EXPECT_EQ(summary.Lines(), (std::vector<std::string>{"[4] Achi mill", "[8] Agro stol"}));
}

TEST(SampleSummaryTest, SpeciesListLimitAndDiversity) {
  std::vector<float> values(600, 1.0f);
  std::vector<std::string> names(600, "sp");
  values.push_back(0);
  names.push_back("zero");
  SpeciesSummary many = SummariseSpecies("dune.dta", names, values);
  // The list stops at 500 lines, while the count and N2 still cover all 600 positive values; the
  // zero adds to neither. For equal values N2 is their number: 600 squared over 600.
  EXPECT_EQ(many.part.lines.size(), 500u);
  EXPECT_EQ(many.part.caption, "First 500 are listed here:");
  EXPECT_EQ(many.part.count, "Sample has 600 positive values");
  EXPECT_EQ(many.n2, "600");

  const SpeciesSummary two = SummariseSpecies("dune.dta", {"a", "b", "c"}, {1, 0, 1});
  EXPECT_EQ(two.part.caption, "These values are listed here:");
  EXPECT_EQ(two.part.lines, (std::vector<std::string>{"a\t1", "c\t1"}));
  EXPECT_EQ(two.part.lines.front(), "a\t1");
  EXPECT_EQ(two.part.source, "From file dune.dta");
  // Two equal shares of 0.5 give N2 = 1 / (0.25 + 0.25) = 2 and a Shannon index of ln 2, about
  // 0.693.
  EXPECT_EQ(two.n2, "2");
  EXPECT_EQ(two.shannon, "0.693");

  // One negative value is enough to make both indices unavailable, since shares of the total lose
  // their meaning.
  const SpeciesSummary negative = SummariseSpecies("d", {"a", "b"}, {2, -1});
  EXPECT_EQ(negative.n2, " N.A.");
  EXPECT_EQ(negative.shannon, " N.A.");
}

TEST(SampleSummaryTest, ExplanatoryVariablesAndAbsentSamples) {
  // Ca, flagged true and valued 0, is left out of both the lines and the count.
  const SamplePart part = SummariseVariables("env.dta", {"pH", "Ca", "Mg"}, {5.5f, 0, 12.25f}, {false, true, false});
  EXPECT_EQ(part.lines, (std::vector<std::string>{"pH\t5.5", "Mg\t12.25"}));
  EXPECT_EQ(part.count, "There are 2 variables");
  EXPECT_EQ(part.caption, "Their values are listed here:");
  const SamplePart absent = AbsentPart("Sample absent in this file");
  EXPECT_EQ(absent.source, "Sample absent in this file");
  // The count of an absent part is a single blank, not an empty string.
  EXPECT_EQ(absent.count, " ");
  EXPECT_FALSE(absent.listEnabled);
}

}  // namespace
}  // namespace grapher
