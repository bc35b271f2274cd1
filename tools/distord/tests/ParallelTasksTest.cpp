/*
 * Checks that runTasks hands out each index below the count exactly once, and none for 0.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "distord/core/ParallelTasks.h"

TEST(Parallel, EveryTaskRunsOnceAndAFailureReachesTheCaller) {
  for (const int count : {0, 1, 3, 100}) {
    // Atomic, as tasks may overlap.
    std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
    distord::runTasks(count, [&](int task) { ++runs[static_cast<std::size_t>(task)]; });
    for (const auto& r : runs) EXPECT_EQ(r.load(), 1) << count;
  }
  // One throwing task among 50 is enough.
  EXPECT_THROW(distord::runTasks(50, [](int task) {
                 if (task == 37) throw std::runtime_error("task 37");
               }),
               std::runtime_error);
}
