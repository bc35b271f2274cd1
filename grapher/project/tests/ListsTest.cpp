/*
 * Fills index, pair and weight lists and availability masks by hand and compares exact contents
 * and order after each operation. The stored forms are checked by writing an object into an empty
 * Archive and loading a second object from an Archive made of those bytes. Failing calls are
 * followed by a look at what they left behind, as some leave their object unchanged and others
 * half converted.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "project/archive/Archive.h"
#include "project/lists/Availability.h"
#include "project/lists/IndexList.h"
#include "project/lists/InteractionList.h"
#include "project/lists/WeightList.h"
#include "project/variables/VarIndex.h"

using namespace grapher;

namespace {
using Bytes = std::vector<std::uint8_t>;
using Mask = std::vector<std::uint8_t>;

// Takes a non-const reference because Serialize both writes and reads, depending on how the
// archive was made.
template <class T>
Bytes Store(T& object) {
  Archive out;
  object.Serialize(out);
  return out.Bytes();
}

IndexList ListOf(std::initializer_list<int> items) {
  IndexList list;
  for (int i : items) list.Add(i);
  return list;
}
}  // namespace

TEST(IndexList, ComplementAndZeroBasing) {
  IndexList list = ListOf({1, 3});
  EXPECT_TRUE(list.Complement(5));
  EXPECT_EQ(list.Items(), (std::vector<int>{0, 2, 4}));
  // A list that does not fit the given total is refused and keeps its items.
  IndexList tooLong = ListOf({0, 2});
  EXPECT_FALSE(tooLong.Complement(1));
  EXPECT_EQ(tooLong.Items(), (std::vector<int>{0, 2}));
  IndexList empty;
  EXPECT_TRUE(empty.Complement(0));
  EXPECT_EQ(empty.GetCount(), 0);

  IndexList good = ListOf({3, 1, 7});
  EXPECT_TRUE(good.MakeZeroBased());
  EXPECT_EQ(good.Items(), (std::vector<int>{2, 0, 6}));
  // Conversion stops at the first item that falls below zero: 2 becomes 1, 0 becomes -1 and 5 is
  // not reached. After false the list is partly converted, so its items no longer share one base.
  IndexList bad = ListOf({2, 0, 5});
  EXPECT_FALSE(bad.MakeZeroBased());
  EXPECT_EQ(bad.Items(), (std::vector<int>{1, -1, 5}));

  // Find writes the position only when it succeeds, so the -7 survives a miss.
  int position = -7;
  EXPECT_FALSE(empty.Find(1, position));
  EXPECT_EQ(position, -7);
  EXPECT_TRUE(good.Find(6, position));
  EXPECT_EQ(position, 2);
  EXPECT_FALSE(empty.Contains(0));
}

TEST(InteractionList, PairsZeroBasedAndStored) {
  InteractionList list;
  list.Add({2, 3});
  list.Add({1, 5});
  int position = 0;
  EXPECT_TRUE(list.Find({1, 5}, position));
  EXPECT_EQ(position, 1);
  // The order within a pair counts: {5, 1} is not {1, 5}.
  EXPECT_FALSE(list.Find({5, 1}, position));
  EXPECT_TRUE(list.MakeZeroBased());
  EXPECT_EQ(list.GetAt(0), (InteractionList::Pair{1, 2}));
  InteractionList loaded;
  Archive in(Store(list));
  loaded.Serialize(in);
  EXPECT_EQ(loaded, list);
  InteractionList bad;
  // A zero in either member fails the conversion, here the second.
  bad.Add({1, 0});
  EXPECT_FALSE(bad.MakeZeroBased());
}

TEST(WeightList, ZeroAndLowWeightsMoveOutInReverse) {
  WeightList weights;
  weights.Add({4, 0.0f});
  weights.Add({7, 0.01f});
  weights.Add({9, 0.5f});
  // Tiny but not zero, so it goes to the low weights and not to the zero ones.
  weights.Add({2, 0.00005f});
  weights.Add({3, 0.0105f});
  weights.Add({5, 0.0106f});
  weights.Add({6, 0.0001f});
  IndexList zero;
  IndexList low;
  // As the engine takes them: 0 deletes, up to 0.01 makes passive, above weights.
  EXPECT_EQ(weights.ExtractZeroWeights(zero), 1);
  EXPECT_EQ(zero.Items(), (std::vector<int>{4}));
  EXPECT_EQ(weights.ExtractLowWeights(low), 3);
  EXPECT_EQ(low.Items(), (std::vector<int>{6, 2, 7}));
  EXPECT_EQ(weights.GetCount(), 3);
  // What remains keeps its order, 9, 3, 5, which puts 3 at position 1 and 5 at position 2.
  int position = 0;
  EXPECT_TRUE(weights.Find(3, position));
  EXPECT_EQ(position, 1);
  EXPECT_TRUE(weights.Find(5, position));
  EXPECT_EQ(position, 2);
}

TEST(WeightList, StoredBitForBit) {
  WeightList weights;
  weights.Add({1, 0.1f});
  weights.Add({2, -3.4e-38f});
  const Bytes stored = Store(weights);
  // A four-byte count, then four bytes of item and four of weight for each entry: 4 + 2 * 8 = 20.
  // The first weight therefore starts at byte 8.
  ASSERT_EQ(stored.size(), 4u + 2 * 8);
  float first = 0;
  std::memcpy(&first, stored.data() + 8, 4);
  EXPECT_EQ(std::memcmp(&first, &weights.GetAt(0).second, 4), 0);
  WeightList loaded;
  Archive in(stored);
  loaded.Serialize(in);
  EXPECT_EQ(Store(loaded), stored);
  // These bytes are a count of -1; the load throws before it touches the list already held.
  Archive negative(Bytes{0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_THROW(loaded.Serialize(negative), ArchiveError);
  EXPECT_EQ(loaded, weights);
}

TEST(Availability, FromIndexVariableAndQueries) {
  CVarIndex items("i", 0);
  // Items count from one, so 2 and 5 set places 1 and 4, and the highest item gives the mask its
  // length.
  items.SetValues({2, 5});
  CAvailability mask(1, items);
  EXPECT_EQ(mask.GetMask(), (Mask{0, 1, 0, 0, 1}));
  EXPECT_EQ(mask.GetCount(), 2);
  std::vector<int> indices;
  mask.GetIndices(indices, false);
  EXPECT_EQ(indices, (std::vector<int>{1, 4}));
  mask.GetIndices(indices, true);
  EXPECT_EQ(indices, (std::vector<int>{2, 5}));
  // GetPosition with false takes an item counted from one, although false makes GetIndices answer
  // from zero. Item 5 is the second available, position 1, and GetItemAt(1) gives back its
  // zero-based index, 4.
  EXPECT_EQ(mask.GetPosition(5, false), 1);
  EXPECT_EQ(mask.GetPosition(3, false), -1);
  EXPECT_EQ(mask.GetPosition(9, false), -1);
  EXPECT_EQ(mask.GetItemAt(1), 4);
  EXPECT_EQ(mask.GetItemAt(2), -1);
  EXPECT_EQ(mask.GetItemAt(-1), -1);

  items.SetValues({});
  EXPECT_EQ(CAvailability(1, items).GetLength(), 0);
  // Items below one are ignored; 2 alone sets the length.
  items.SetValues({0, -3, 2});
  EXPECT_EQ(CAvailability(1, items).GetMask(), (Mask{0, 1}));
}

TEST(Availability, IntersectionUnionSubsetAndFilter) {
  const CAvailability shortMask(1, Mask{1, 1, 0});
  const CAvailability longMask(1, Mask{1, 0, 1, 1, 1});
  // The result is as long as the longer mask, with the missing tail of the shorter taken as
  // unavailable.
  EXPECT_EQ(shortMask.Intersect(longMask).GetMask(), (Mask{1, 0, 0, 0, 0}));
  EXPECT_EQ(shortMask.Union(longMask).GetMask(), (Mask{1, 1, 1, 1, 1}));
  // A nonzero entry keeps its value, here 2, and is not reduced to 1.
  EXPECT_EQ(CAvailability(1, Mask{2, 0}).Union(CAvailability(1, Mask{0})).GetMask(), (Mask{2, 0}));
  EXPECT_TRUE(CAvailability(1, Mask{1, 0}).IsSubsetOf(CAvailability(1, Mask{1, 1, 0})));
  // Masks of different kinds are never subsets, even with equal entries.
  EXPECT_FALSE(CAvailability(1, Mask{1, 1}).IsSubsetOf(CAvailability(0, Mask{1, 1})));
  EXPECT_FALSE(CAvailability(1, Mask{1, 1}).IsSubsetOf(CAvailability(1, Mask{1})));

  const CAvailability source(1, Mask{1, 1, 0, 1});
  const CAvailability here(1, Mask{0, 1, 1, 1});
  std::vector<float> out;
  CAvailability outMask;
  // The values belong to the source's available items 0, 1 and 3 in turn. Item 0 is not available
  // here and item 2 has no value in the source, which leaves 20 and 30.
  ASSERT_TRUE(here.FilterValues({10, 20, 30}, source, out, outMask));
  EXPECT_EQ(outMask.GetMask(), (Mask{0, 1, 0, 1}));
  EXPECT_EQ(out, (std::vector<float>{20, 30}));
  // Fewer values than the source's available items: the walk stops at the values' end.
  ASSERT_TRUE(here.FilterValues({10, 20}, source, out, outMask));
  EXPECT_EQ(out, (std::vector<float>{20}));
  std::vector<TaggedLabel> labels;
  ASSERT_TRUE(here.FilterLabels({TaggedLabel("a", 1), TaggedLabel("b", 2), TaggedLabel("d", 4)}, source, labels, outMask));
  EXPECT_EQ(labels, (std::vector<TaggedLabel>{TaggedLabel("b", 2), TaggedLabel("d", 4)}));
}

TEST(Availability, StoredAsWordsOfOneOrZero) {
  CAvailability mask(3, Mask{2, 0});
  // The words are the kind, the length and one word per entry; the entry 2 is written as 1, so a
  // round trip does not keep it.
  const Bytes stored = Store(mask);
  EXPECT_EQ(stored, (Bytes{3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
  CAvailability loaded;
  Archive in(stored);
  loaded.Serialize(in);
  EXPECT_EQ(loaded.GetKind(), 3);
  EXPECT_EQ(loaded.GetMask(), (Mask{1, 0}));
  Archive truncated(Bytes(stored.begin(), stored.end() - 4));
  CAvailability kept(1, Mask{1});
  // The last entry is cut off, and the failed load must not replace the mask.
  EXPECT_THROW(kept.Serialize(truncated), ArchiveError);
  EXPECT_EQ(kept.GetMask(), Mask{1});
}
