/*
 * Chooses the words for a group of items in the legend: the section's title by kind and by arrows
 * or symbols, an entry's text by class name. Kinds other than 0, 1 and 2 are worded as
 * supplementary variables.
 */
#include "plots/ItemLegend.h"

#include <cstddef>

namespace graph::plots {

std::string ItemSectionTitle(int itemKind, bool arrows) {
  switch (itemKind) {
    case 0: return "SPECIES";
    case 1: return "SAMPLES";
    case 2: return arrows ? "ENV. VARIABLES" : "NOMINAL ENV.VARIABLES";
    default: return arrows ? "SUPPL. VARIABLES" : "NOMINAL SUPPL.VARIABLES";
  }
}

std::string ClassItemText(const std::vector<std::string>& classNames, int classIndex, int itemKind) {
  // The range test must come before the name is read; index -1 goes straight to the kind's word.
  if (classIndex >= 0 && classIndex < static_cast<int>(classNames.size()) &&
      !classNames[static_cast<std::size_t>(classIndex)].empty())
    return classNames[static_cast<std::size_t>(classIndex)];
  switch (itemKind) {
    case 0: return "Species";
    case 1: return "Samples";
    case 2: return "Env. variables";
    default: return "Suppl. variables";
  }
}

}  // namespace graph::plots
