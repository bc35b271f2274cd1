/*
 * Picks how many threads to use: a positive whole number in LOESS_THREADS, capped at 256, or else
 * what processors::usable() returns.
 */
#include "loess/Parallel.h"

#include <algorithm>
#include <cstdlib>

#include "processors/UsableProcessors.h"

namespace loesslib {

int ThreadCount() {
  constexpr long kMostThreads = 256;
  if (const char* text = std::getenv("LOESS_THREADS")) {
    char* end = nullptr;
    const long asked = std::strtol(text, &end, 10);
    if (end != text && *end == '\0' && asked > 0) return static_cast<int>(std::min(asked, kMostThreads));
  }
  return processors::usable();
}

}  // namespace loesslib
