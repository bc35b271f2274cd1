/*
 * Checks that dialogFilter rewrites bar-separated description and pattern pairs as one filter
 * string in Qt's form.
 */
#include <gtest/gtest.h>

#include "dialogs/FileFilter.h"

TEST(FileFilter, TurnsDescriptionAndPatternPairsIntoDialogFilters) {
  struct Case {
    const char* pairs;
    const char* filter;
  };
  // Closing bars may be two, one or none; a description already showing its pattern gets no second
  // one, and *.* becomes *.
  const Case cases[] = {
      {"Gradix data files (*.dta)|*.dta|All Files (*.*)|*.*||", "Gradix data files (*.dta);;All Files (*)"},
      {"GRADIX data format|*.dta;*.env|All files (*.*)|*.*|", "GRADIX data format (*.dta *.env);;All files (*)"},
      {"Tabs-separated format (*.txt)|*.txt", "Tabs-separated format (*.txt)"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::dialogFilter(c.pairs), c.filter) << c.pairs;
}
