/*
 * Runs numbered tasks on the calling thread and on helper threads, which draw the next number from
 * a shared counter, and rethrows the first exception to the caller once the helpers are joined.
 */
#include "distord/core/ParallelTasks.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

#include "processors/UsableProcessors.h"

namespace distord {

void runTasks(int count, const std::function<void(int task)>& work) {
  const int threads = std::min(count, processors::usable());
  if (threads <= 1) {
    for (int t = 0; t < count; ++t) work(t);
    return;
  }
  std::atomic<int> next{0};
  std::exception_ptr failure;
  std::atomic<bool> failed{false};
  auto run = [&] {
    for (int t = next++; t < count && !failed; t = next++) {
      try {
        work(t);
      } catch (...) {
        // Only the first thrower writes the pointer, and it is read after the joins.
        if (!failed.exchange(true)) failure = std::current_exception();
      }
    }
  };
  std::vector<std::thread> helpers;
  for (int h = 1; h < threads; ++h) helpers.emplace_back(run);
  run();
  for (std::thread& helper : helpers) helper.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace distord
