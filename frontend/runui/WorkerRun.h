#pragma once
// Runs a call on a worker thread while the user-interface thread keeps painting and answers
// the call's requests; user input reaches only the modal windows meanwhile.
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

// Returns once `work` has run on a worker thread.
void runOffUiThread(const std::function<void()>& work);

}  // namespace gradwin::runui
