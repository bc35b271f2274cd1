#pragma once
// The callback table stored in the engine library's word `_func_ptr`. Its entries run on the
// engine's thread; each turns its arguments into values, hands them to the user-interface
// thread, waits for the answer there and passes it back to the engine. One engine call runs
// at a time in a process, so the run's answers are found through one program-wide slot that
// a dispatch scope fills for the length of the call.
#include <functional>

#include "EngineCallbacks.h"
#include "run/EngineEvents.h"

namespace gradwin::run {

// Runs a task on the user-interface thread and returns once it has run.
class UiThread {
 public:
  virtual ~UiThread() = default;
  virtual void runAndWait(const std::function<void()>& task) = 0;
};

// The same thread: for tests and for callers that run the engine where they answer.
class SameThread : public UiThread {
 public:
  void runAndWait(const std::function<void()>& task) override { task(); }
};

class CallbackScope {
 public:
  CallbackScope(EngineEvents& events, UiThread& ui);
  ~CallbackScope();
  CallbackScope(const CallbackScope&) = delete;
  CallbackScope& operator=(const CallbackScope&) = delete;
};

// The table; without a scope every entry does nothing and returns 0.
const EngineCallbacks& engineCallbacks();

}  // namespace gradwin::run
