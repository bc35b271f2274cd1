#include "names/NamesKeptApart.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Renamed = std::vector<std::pair<std::string, std::string>>;

// Each name numbered against those given before, numbered ones among them, and only the
// numbered ones recorded, under the name the user knows.
TEST(NamesKeptApart, EachNameApartFromTheEarlierOnesAndTheNumberedRecorded) {
  names::NamesKeptApart labels;
  EXPECT_EQ(labels.give("Achillea", 8, "Achillea millefolium"), "Achillea");
  EXPECT_EQ(labels.give("Achillea", 8, "Achillea ptarmica"), "Achill#2");
  EXPECT_EQ(labels.give("Achill#2", 8), "Achill#3");
  EXPECT_EQ(labels.give("Carex"), "Carex");
  EXPECT_EQ(labels.give("Carex"), "Carex#2");
  EXPECT_EQ(labels.renamed(),
            (Renamed{{"Achillea ptarmica", "Achill#2"}, {"Achill#2", "Achill#3"}, {"Carex", "Carex#2"}}));
}

// Numbers go on from the last one given to the same name in the same field, and one given by
// another name is still passed over; thousands of equal names take a moment, not a pass each.
TEST(NamesKeptApart, EqualNamesTakeTheNextFreeNumbers) {
  names::NamesKeptApart labels;
  EXPECT_EQ(labels.give("v"), "v");
  EXPECT_EQ(labels.give("v#3"), "v#3");
  EXPECT_EQ(labels.give("v"), "v#2");
  EXPECT_EQ(labels.give("v"), "v#4");
  EXPECT_EQ(labels.give("v", 3), "v#5") << "a field of its own counts afresh, past the numbers in use";
  EXPECT_EQ(labels.give("v", 3), "v#6");
  for (int i = 7; i <= 20000; ++i) ASSERT_EQ(labels.give("v"), "v#" + std::to_string(i));
}

}  // namespace
