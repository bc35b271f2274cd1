#pragma once
// The legend section of a component's items by item kind.
#include <string>
#include <vector>

namespace graph::plots {

// "SPECIES", "SAMPLES", then the variables' title (nominal variables for symbols).
std::string ItemSectionTitle(int itemKind, bool arrows);

// The text of a class's legend item: the class's name, or, for a class without one (items left
// unclassified), what its items are ("Species", "Samples", "Env. variables", "Suppl. variables"),
// so that no symbol or arrow stands in the legend without a word.
std::string ClassItemText(const std::vector<std::string>& classNames, int classIndex, int itemKind);

}  // namespace graph::plots
