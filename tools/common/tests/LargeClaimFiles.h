#pragma once
// Small files whose headers claim a large table, for tests that reading one takes no memory for
// the table it claims.
#include <string>

namespace toolstest {

// 33 bytes whose header claims 5,000 variables and whose one record is sample 25,000.
inline const char* const kLargeClaimInASmallFile = "x\n(I5,5000F1.0)\n5000\n25000\n    0\n";

// The same claim in a file of 50 KB (its title line is long; only 80 columns count), as many
// bytes as 25,000 lines of two.
inline std::string largeClaimIn50KB() {
  return "x" + std::string(50000, ' ') + "\n(I5,5000F1.0)\n5000\n25000\n    0\n";
}

// A free-format file of 50 KB whose header claims 25,000 samples of 5,000 variables, each
// sample a line "/" that ends it before any value: no value is written.
inline std::string emptyFreeSamplesIn50KB() {
  std::string text = "x\nFREE\n5000 25000\n";
  for (int i = 0; i < 25000; ++i) text += "/\n";
  return text;
}
// What reading that file may add to the peak: far below the 1 GB its claimed table of doubles
// would take, with room for a sanitizer's own bookkeeping.
inline constexpr long long kSmallFileMemoryBound = 256LL << 20;

}  // namespace toolstest
