#pragma once
// The order of items by decreasing value, ties by increasing item number. Values of 1000
// or more in size are compared in groups of ten (1200 and 1209 tie), as the ranked tables
// of the print file have always grouped them.
#include <span>
#include <vector>

namespace engine {

// 0-based item indices; exact for any number of items.
std::vector<int> rankIdx(std::span<const int> values);

}  // namespace engine
