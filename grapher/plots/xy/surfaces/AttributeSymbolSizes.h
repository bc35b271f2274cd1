#pragma once
// Symbol sizes that show an attribute's values: from the smallest size at the smallest value
// to the largest at the largest, the value read as the symbol's diameter or, for non-negative
// values, as its area.

#include <vector>

namespace graph {

std::vector<float> AttributeSymbolSizes(const std::vector<float>& values, float smallest, float largest,
                                        bool valueIsDiameter);

}  // namespace graph
