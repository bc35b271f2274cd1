#include "loess/Parallel.h"

#include <sched.h>

#include <cstdlib>

namespace loesslib {

int ThreadCount() {
  constexpr long kMostThreads = 256;
  if (const char* text = std::getenv("LOESS_THREADS")) {
    char* end = nullptr;
    const long asked = std::strtol(text, &end, 10);
    if (end != text && *end == '\0' && asked > 0) return static_cast<int>(std::min(asked, kMostThreads));
  }
  // The affinity mask, not the machine's processor count: a run confined to two processors
  // gets two threads.
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0) return CPU_COUNT(&allowed);
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace loesslib
