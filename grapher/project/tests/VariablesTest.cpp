/*
 * Pins down the behaviour of the five concrete variable classes and of the bare VarBase: kinds and
 * default names, resizing, cloning, sorting, statistics, histograms and the stored bytes. The
 * storage tests pass a variable through Store and compare the bytes with literals, or load them
 * into a second variable through the same Serialize method. The byte literals fix the file format,
 * so a change that alters them also makes files already saved unreadable or misread.
 */
#include <gtest/gtest.h>

#include <vector>

#include "project/archive/Archive.h"
#include "project/variables/VarBool.h"
#include "project/variables/VarFactor.h"
#include "project/variables/VarFloat.h"
#include "project/variables/VarIndex.h"
#include "project/variables/VarLabels.h"

using namespace grapher;

namespace {
using Bytes = std::vector<std::uint8_t>;

// A default-constructed archive is in storing mode, while one built from bytes is loading. The
// object is not const because Serialize handles both directions.
Bytes Store(SerialObject& object) {
  Archive out;
  object.Serialize(out);
  return out.Bytes();
}
}  // namespace

TEST(Variables, KindsDefaultNamesAndSizes) {
  const struct {
    std::unique_ptr<VarBase> variable;
    int kind;
    const char* name;
  } cases[] = {{std::make_unique<CVarLabels>(), 0, "Labels"}, {std::make_unique<CVarFactor>(), 1, "Factor"},
               {std::make_unique<CVarBool>(), 2, "Logical"},  {std::make_unique<CVarIndex>(), 3, "Index"},
               {std::make_unique<CVarFloat>(), 4, "Variable"}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.variable->GetType(), c.kind);
    EXPECT_EQ(c.variable->GetName(), c.name);
    EXPECT_EQ(c.variable->Clone()->GetType(), c.kind);
  }
  EXPECT_EQ(VarBase("bare", 5).Clone(), nullptr);

  CVarFloat f("f", 3);
  f.SetValues({1, 2, 3});
  // SetSize hands back the previous size, here 3, and the two added places are filled with zero.
  EXPECT_EQ(f.SetSize(5), 3);
  EXPECT_EQ(f.Values(), (std::vector<float>{1, 2, 3, 0, 0}));
  f.SetValues({});
  EXPECT_EQ(f.GetCount(), 0);
  CVarLabels labels;
  labels.SetSize(1);
  // A label added by resizing carries the tag -1, not 0.
  EXPECT_EQ(labels.Values()[0], TaggedLabel("", -1));
}

TEST(Variables, CloneBearsTheDefaultNameWithFlagsAndValues) {
  CVarLabels labels;
  labels.SetName("Samp.Labels");
  labels.SetValues({TaggedLabel("a", 1), TaggedLabel("b", -1)});
  labels.SetSecondFlag(false);
  auto clone = labels.Clone();
  // The clone does not take over the name that was set; CVarCollection::Copy relies on this and
  // sets the name itself.
  EXPECT_EQ(clone->GetName(), "Labels");
  EXPECT_FALSE(clone->GetSecondFlag());
  EXPECT_EQ(static_cast<CVarLabels&>(*clone).Values(), labels.Values());
}

TEST(Variables, SortByKeys) {
  CVarIndex keys("k", 0);
  CVarLabels values;
  values.SetValues({TaggedLabel("a", -1), TaggedLabel("b", -1), TaggedLabel("c", -1)});
  keys.SetValues({3, 1, 2});
  // Each key belongs to the value at the same place: a has 3, b has 1 and c has 2, so ascending
  // keys give b, c, a.
  values.SortByKeys(keys);
  EXPECT_EQ(values.Values(), (std::vector<TaggedLabel>{TaggedLabel("b", -1), TaggedLabel("c", -1), TaggedLabel("a", -1)}));
  CVarFloat floats;
  floats.SetValues({10, 20, 30});
  keys.SetValues({2, 1});
  // With fewer keys than values the column shrinks to the number of keys: 30 has no key and is
  // dropped.
  floats.SortByKeys(keys);
  EXPECT_EQ(floats.Values(), (std::vector<float>{20, 10}));
  EXPECT_EQ(floats.GetCount(), 2);
}

TEST(Variables, Statistics) {
  CVarFloat f;
  f.SetValues({4, 1, 3, 2});
  float mean, lo, hi, sd, lq, uq, median;
  ASSERT_TRUE(f.GetStatistics(mean, lo, hi, sd, lq, uq, median));
  EXPECT_FLOAT_EQ(mean, 2.5f);
  EXPECT_FLOAT_EQ(median, 2.5f);
  EXPECT_NEAR(sd, 1.291, 0.001);
  // With four values the quartiles are plain order statistics without interpolation: 4 / 4 gives
  // the first smallest and 3 * 4 / 4 the third.
  EXPECT_EQ(lq, 1);
  EXPECT_EQ(uq, 3);
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 4);

  f.SetValues({5, 2});
  ASSERT_TRUE(f.GetStatistics(mean, lo, hi, sd, lq, uq, median));
  // For two values 2 / 4 is 0, which is raised to 1, and 6 / 4 is 1, so both quartiles are the
  // smallest value.
  EXPECT_EQ(lq, 2);
  EXPECT_EQ(uq, 2);

  // A mask takes the leading values only: two set bytes, two values.
  f.SetValues({1, 3, 100});
  const std::vector<unsigned char> mask{0, 1, 1, 0};
  ASSERT_TRUE(f.GetStatistics(mean, lo, hi, sd, lq, uq, median, &mask));
  // The mean is that of 1 and 3. Picking by position would have taken 3 and 100.
  EXPECT_FLOAT_EQ(mean, 2);
  const std::vector<unsigned char> none{0, 0};
  EXPECT_FALSE(f.GetStatistics(mean, lo, hi, sd, lq, uq, median, &none));
  const std::vector<unsigned char> tooMany(10, 1);
  // Ten set bytes over three values are cut to three, so the maximum is still 100.
  ASSERT_TRUE(f.GetStatistics(mean, lo, hi, sd, lq, uq, median, &tooMany));
  EXPECT_EQ(hi, 100);
}

TEST(Variables, Histogram) {
  CVarFloat f;
  float low = 0, high = 0;
  std::vector<int> counts;
  f.SetValues({1, 2, 3});
  // Three values are below the minimum of four; the ten equal values after them fail because a
  // histogram needs two distinct ones.
  EXPECT_FALSE(f.GetHistogram(low, high, counts));
  f.SetValues(std::vector<float>(10, 4));
  EXPECT_FALSE(f.GetHistogram(low, high, counts));
  f.SetValues({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  ASSERT_TRUE(f.GetHistogram(low, high, counts));
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 10);
  // The values 0 to 3 lie below 3.33, 4 to 6 below 6.67, and 7 to 9 fill the last bin.
  EXPECT_EQ(counts, (std::vector<int>{4, 3, 3}));  // 3 bins of width 10/3
}

TEST(Variables, StoredFormsAreByteExact) {
  CVarFloat f;
  f.SetName("x");
  f.SetValues({1.5f});
  // The layout is the name with a length byte, the count, the kind, the two flags, the number of
  // values and the values. Numbers and flags are 4-byte little-endian words; 1.5 is 0x3FC00000.
  EXPECT_EQ(Store(f), (Bytes{1, 'x', 1, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0xC0, 0x3F}));

  CVarIndex numbers("n", 0);
  numbers.SetValues({-2, 258});
  EXPECT_EQ(Store(numbers), (Bytes{1, 'n', 2, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0xFE, 0xFF, 0xFF,
                                   0xFF, 2, 1, 0, 0}));
  Archive numbersIn(Store(numbers));
  CVarIndex numbersBack;
  numbersBack.Serialize(numbersIn);
  EXPECT_EQ(numbersBack.Values(), numbers.Values());

  CVarLabels labels;
  labels.SetName("L");
  labels.SetValues({TaggedLabel("ab", 7)});
  labels.SetFirstFlag(false);
  EXPECT_EQ(Store(labels),
            (Bytes{1, 'L', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 'a', 'b', 7, 0, 0, 0}));

  CVarBool flags;
  flags.SetName("");
  flags.SetValues({true, false});
  // Each logical value takes a whole 4-byte word, like the flags.
  EXPECT_EQ(Store(flags), (Bytes{0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));

  CVarFactor factor;
  factor.SetValues({TaggedLabel("lvl", -1)});
  Archive in(Store(factor));
  CVarFactor back;
  back.Serialize(in);
  EXPECT_EQ(back.GetType(), 1);
  EXPECT_EQ(back.Values(), factor.Values());
}

TEST(Variables, AFailedLoadLeavesTheVariableAsItWas) {
  CVarIndex source("ids", 0);
  source.SetValues({1, 2, 3});
  Bytes bytes = Store(source);
  CVarIndex target("kept", 0);
  target.SetValues({9});
  // Dropping the last byte makes the load fail at the final value, after the name and the earlier
  // values have been read, which is the hardest case for leaving the target unchanged.
  Archive truncated(Bytes(bytes.begin(), bytes.end() - 1));
  EXPECT_THROW(target.Serialize(truncated), ArchiveError);
  EXPECT_EQ(target.GetName(), "kept");
  EXPECT_EQ(target.Values(), std::vector<int>{9});
  // A stored count that differs from the number of values is refused.
  bytes[5] = 4;
  // The name takes bytes 0 to 3 and the count bytes 4 to 7, so the altered byte turns the count
  // from 3 into 3 + 4 * 256 = 1027 while three values follow.
  Archive inconsistent(bytes);
  EXPECT_THROW(target.Serialize(inconsistent), ArchiveError);
}
