#pragma once
// The resident memory a phase of a test or benchmark needs, from the kernel's figures for this
// process: its high-water mark is set back to the present size when the measure starts and read
// after the phase. Where the kernel gives no figure the answer is none, so that a bound on memory
// fails rather than holds by having measured nothing.

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace testmemory {

// A "VmRSS:" or "VmHWM:" line of /proc/self/status, in bytes.
inline std::optional<std::uint64_t> StatusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string name;
  std::uint64_t kilobytes = 0;
  while (status >> name) {
    if (name == field && status >> kilobytes) return kilobytes * 1024;
    status.ignore(1 << 12, '\n');
  }
  return std::nullopt;
}

// How far the resident peak rose from the measure's making to Rise().
class PeakMemory {
 public:
  PeakMemory() {
    // Writing 5 sets the high-water mark back to the present resident size.
    std::ofstream("/proc/self/clear_refs") << "5";
    start_ = StatusBytes("VmRSS:");
  }
  std::optional<std::uint64_t> Rise() const {
    const std::optional<std::uint64_t> peak = StatusBytes("VmHWM:");
    if (!peak || !start_) return std::nullopt;
    return *peak > *start_ ? *peak - *start_ : 0;
  }

 private:
  std::optional<std::uint64_t> start_;
};

inline double Megabytes(std::uint64_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

}  // namespace testmemory
