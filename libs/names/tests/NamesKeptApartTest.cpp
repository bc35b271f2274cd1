#include "NamesKeptApart.h"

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

}  // namespace
