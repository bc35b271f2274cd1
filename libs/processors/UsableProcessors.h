#pragma once
// How many processors this process may run on: its affinity mask, not the machine's count, so
// a run confined to two of eight processors (by taskset, a container or a batch system) starts
// two threads, not eight that take turns.
#include <sched.h>

#include <algorithm>
#include <thread>

namespace processors {

inline int usable() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0) return CPU_COUNT(&allowed);
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace processors
