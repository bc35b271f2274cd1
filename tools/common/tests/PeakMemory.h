#pragma once
// The process's memory, for tests that a small input claims no large table.
#include <fstream>
#include <string>

namespace toolstest {

// A field of /proc/self/status given in kB ("VmHWM:"), in bytes.
inline long long statusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::stoll(line.substr(field.size())) * 1024;
  return 0;
}

// The peak resident memory.
inline long long peakResidentBytes() { return statusBytes("VmHWM:"); }

// The address space the process holds now.
inline long long addressSpaceBytes() { return statusBytes("VmSize:"); }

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
// What reading that file may add to the peak: far below the 500 MB its claimed table would
// take, with room for a sanitizer's own bookkeeping.
inline constexpr long long kSmallFileMemoryBound = 128LL << 20;

}  // namespace toolstest
