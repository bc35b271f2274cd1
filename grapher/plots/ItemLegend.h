#pragma once
// The legend section of a component's items by item kind.
#include <string>

namespace graph::plots {

// "SPECIES", "SAMPLES", then the variables' title (nominal variables for symbols).
std::string ItemSectionTitle(int itemKind, bool arrows);

}  // namespace graph::plots
