#pragma once
// Evaluation points spread over threads. Each point is computed on its own, exactly as it would
// be alone, so the results do not depend on how many threads run or which one takes a point.

#include <algorithm>
#include <atomic>
#include <climits>
#include <exception>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace loesslib {

// LOESS_THREADS when it holds a positive number, else the processors this process may run on.
int ThreadCount();

constexpr long kBlock = 32;  // points a thread takes at a time

// The threads ForEachBlock runs for count points: ThreadCount(), but no more than blocks.
inline int Workers(long count) {
  return static_cast<int>(std::max(1L, std::min<long>(ThreadCount(), (count + kBlock - 1) / kBlock)));
}

// Calls work(worker, begin, end) for consecutive blocks that cover [0, count), on up to
// `workers` threads numbered 0 to workers - 1, so each can keep its own scratch between calls.
// An exception on any thread stops the others from taking more blocks and is rethrown here.
template <class Work>
void ForEachBlock(long count, int workers, Work work) {
  const long blocks = (count + kBlock - 1) / kBlock;
  std::atomic<long> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  const auto run = [&](int worker) {
    try {
      for (long b = next.fetch_add(1); b < blocks; b = next.fetch_add(1))
        work(worker, b * kBlock, std::min(count, (b + 1) * kBlock));
    } catch (...) {
      const std::lock_guard<std::mutex> guard(failureLock);
      if (!failure) failure = std::current_exception();
      next = blocks;
    }
  };
  std::vector<std::thread> helpers;
  for (int t = 1; t < workers && t < blocks; ++t) {
    try {
      helpers.emplace_back(run, t);
    } catch (const std::system_error&) {
      break;  // fewer threads: the blocks are shared among those that run
    }
  }
  run(0);
  for (std::thread& helper : helpers) helper.join();
  if (failure) std::rethrow_exception(failure);
}

// The reason the lowest failing point gave, whichever thread met it first, so that a failure
// reads the same however many threads run.
class FirstFailure {
 public:
  void Record(long point, const std::string& reason) {
    const std::lock_guard<std::mutex> guard(lock_);
    if (point >= point_) return;
    point_ = point;
    reason_ = reason;
  }
  // Read once the threads have ended.
  bool Any() const { return point_ != LONG_MAX; }
  const std::string& Reason() const { return reason_; }

 private:
  std::mutex lock_;
  long point_ = LONG_MAX;
  std::string reason_;
};

}  // namespace loesslib
