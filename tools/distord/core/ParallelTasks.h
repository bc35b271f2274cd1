#pragma once
// Work shared among the processor's cores: task t of `count` runs as work(t) on one of the
// threads, each task whole on one thread, so the results do not depend on how many threads
// there are or which one ran a task.
#include <functional>

namespace distord {

void runTasks(int count, const std::function<void(int task)>& work);

}  // namespace distord
