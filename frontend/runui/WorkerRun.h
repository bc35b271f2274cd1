#pragma once
// Answers an engine call's requests on the user-interface thread while the call runs beside
// the windows (platform::runBesideWindows).
#include <functional>

#include "run/CallbackDispatch.h"

namespace gradwin::runui {

// Runs each task on the thread that created it (the user-interface thread), blocking the
// caller until it has run.
class QtUiThread : public run::UiThread {
 public:
  QtUiThread();
  ~QtUiThread() override;
  void runAndWait(const std::function<void()>& task) override;

 private:
  class Receiver;
  Receiver* receiver_;
};

}  // namespace gradwin::runui
