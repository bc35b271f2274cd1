#pragma once
// The resident memory a phase of a program needs: the kernel's high-water mark of this process
// is reset to the present size before the phase and read after it.

#include <cstdint>
#include <fstream>
#include <string>

namespace testfiles {

// A "VmRSS:" or "VmHWM:" line of /proc/self/status in bytes; 0 where there is none.
inline std::uint64_t StatusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string name;
  std::uint64_t kilobytes = 0;
  while (status >> name) {
    if (name == field && status >> kilobytes) return kilobytes * 1024;
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

// Measures the resident peak from its making to Peak(), and how far it rose above the start.
class PeakMemory {
 public:
  PeakMemory() {
    // Writing 5 sets the high-water mark back to the present resident size.
    std::ofstream("/proc/self/clear_refs") << "5";
    start_ = StatusBytes("VmRSS:");
  }
  std::uint64_t Peak() const { return StatusBytes("VmHWM:"); }
  std::uint64_t Rise() const {
    const std::uint64_t peak = Peak();
    return peak > start_ ? peak - start_ : 0;
  }

 private:
  std::uint64_t start_ = 0;
};

inline double Megabytes(std::uint64_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

}  // namespace testfiles
