#include "datafilewriter/LabelsKeptApart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datafilewriter/LabelText.h"

namespace {

// Names that their cut to 8 bytes makes equal, or that are equal as given, take numbered labels
// within those 8 bytes; the notes name each numbered label under the name as given, and each
// label only cut.
TEST(LabelsKeptApart, NamesTheirCutMakesEqualAreNumbered) {
  const std::string longName(70, 'a');
  const struct {
    std::string name, label;
  } cases[] = {
      {"Pampeli\xc5\xa1ka l\xc3\xa9ka\xc5\x99sk\xc3\xa1", "Pampeli"},
      {"Pampeli\xc5\xa1ka obecn\xc3\xa1", "Pampel#2"},
      {"Pampel#2", "Pampel#3"},
      {"Poa", "Poa"},
      {"Poa   ", "Poa#2"},
      {"\xe8\x8d\x89\xe5\x9c\xb0\xe6\xa4\x8d\xe7\x89\xa9", "\xe8\x8d\x89\xe5\x9c\xb0"},
      {longName, "aaaaaaaa"},
      {longName, "aaaaaa#2"},
  };
  datafile::LabelsKeptApart labels;
  for (const auto& c : cases) EXPECT_EQ(labels.give(c.name), c.label) << c.name;
  EXPECT_EQ(datafile::numberedLabelsNote(labels.numbered()),
            "4 labels were numbered, as a label before it has the same first 8 characters: Pampeli\xc5\xa1ka "
            "obecn\xc3\xa1 to Pampel#2, Pampel#2 to Pampel#3, Poa to Poa#2 and " +
                std::string(64, 'a') + "... to aaaaaa#2.");
  EXPECT_EQ(datafile::cutLabelsNote(labels.cut()),
            "3 labels were cut to the 8 bytes a data file keeps of a label: Pampeli\xc5\xa1ka l\xc3\xa9ka\xc5\x99sk\xc3\xa1 "
            "to Pampeli, \xe8\x8d\x89\xe5\x9c\xb0\xe6\xa4\x8d\xe7\x89\xa9 to \xe8\x8d\x89\xe5\x9c\xb0 and " +
                std::string(64, 'a') + "... to aaaaaaaa.");
  EXPECT_EQ(datafile::numberedLabelsNote({}), "");
}

}  // namespace
