#pragma once
// The process's peak resident memory, for tests that a small input claims no large table.
#include <fstream>
#include <string>

namespace toolstest {

// VmHWM of /proc/self/status, in bytes.
inline long long peakResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6)) * 1024;
  return 0;
}

// 33 bytes whose header claims 5,000 variables and whose one record is sample 25,000.
inline const char* const kLargeClaimInASmallFile = "x\n(I5,5000F1.0)\n5000\n25000\n    0\n";
// What reading that file may add to the peak: far below the 500 MB its claimed table would
// take, with room for a sanitizer's own bookkeeping.
inline constexpr long long kSmallFileMemoryBound = 128LL << 20;

}  // namespace toolstest
