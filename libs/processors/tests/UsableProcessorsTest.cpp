#include <gtest/gtest.h>
#include <sched.h>

#include "processors/UsableProcessors.h"

namespace {

// A process pinned to one processor counts one, whatever the machine holds; unpinned again, it
// counts every processor it was given.
TEST(UsableProcessors, FollowTheAffinityNotTheMachine) {
  cpu_set_t given;
  CPU_ZERO(&given);
  ASSERT_EQ(sched_getaffinity(0, sizeof given, &given), 0);
  const int count = CPU_COUNT(&given);
  EXPECT_EQ(processors::usable(), count);

  int first = 0;
  while (!CPU_ISSET(first, &given)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  EXPECT_EQ(processors::usable(), 1);
  ASSERT_EQ(sched_setaffinity(0, sizeof given, &given), 0);
  EXPECT_EQ(processors::usable(), count);
}

}  // namespace
