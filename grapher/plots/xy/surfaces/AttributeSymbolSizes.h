#pragma once
// Symbol sizes that show an attribute's values: from the smallest size at the smallest value
// to the largest at the largest, the value read as the symbol's diameter or, for non-negative
// values, as its area.

#include <vector>

namespace graph::plots {

std::vector<float> AttributeSymbolSizes(const std::vector<float>& values, float smallest, float largest,
                                        bool valueIsDiameter);

// Which items get the zero symbol of the mode (0 none, 1 hidden, 2 a cross): only when no value
// is negative, the items whose value counts as zero on the values' own scale
// (grapher::CountsAsZero of their largest magnitude).
std::vector<bool> ZeroSymbolItems(const std::vector<float>& values, int mode);

}  // namespace graph::plots
