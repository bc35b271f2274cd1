/*
 * Runs a table of data set facts through dataSetTexts and compares each text it returns with the
 * expected one, then checks one data set name.
 */
#include <gtest/gtest.h>

#include "app/ProjectStatus.h"

namespace {

TEST(GradPlotProjectStatus, TextsOfADataSet) {
  struct Case {
    gradplot::DataSetFacts facts;
    bool accessible;
    std::string samples, variables, format;
  };
  // Four flags with three set, so the expected "3" counts the set flags, not the vector's size.
  const std::vector<bool> three{true, false, true, true};
  const Case cases[] = {
      {{0, true, three, 12, 1, "a.dta"}, true, "3", "12", "Condensed"},
      {{1, true, three, 4, 2, "b.dta"}, true, "3", "4", "Full"},
      {{1, true, three, 4, 3, "b.dta"}, true, "3", "4", "Free"},
      {{3, true, three, 2, 4, "c.sol"}, true, "3", "2", "SOL File"},
      {{3, true, three, 2, 7, "c.x"}, true, "3", "2", "Unknown"},
      {{2, true, {false, false}, 5, 1, "d.dta"}, true, "-1", "5", "Condensed"},
      {{2, true, {}, 5, 1, "d.dta"}, true, "-1", "5", "Condensed"},
      {{0, false, three, 12, 1, "gone.dta"}, false, "??", "??", "Unknown"},
  };
  for (const Case& c : cases) {
    const gradplot::DataSetTexts texts = gradplot::dataSetTexts(c.facts);
    EXPECT_EQ(texts.accessible, c.accessible) << c.facts.fileName;
    EXPECT_EQ(texts.samples, c.samples) << c.facts.fileName;
    EXPECT_EQ(texts.variables, c.variables) << c.facts.fileName;
    EXPECT_EQ(texts.format, c.format) << c.facts.fileName;
    // Holds for the inaccessible row too: its file name is still given.
    EXPECT_EQ(texts.file, c.facts.fileName);
  }
  EXPECT_STREQ(gradplot::dataSetName(2), "Covariables");
}

}  // namespace
