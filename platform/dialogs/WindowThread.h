#pragma once
// What a piece of work on a worker thread asks of the windows goes to the window's thread: a
// message, a question, a file dialog, a line of a window's log.
#include <functional>
#include <string>

#include "dialogs/UserPrompt.h"

namespace platform {

// Runs `task` on the window's thread and returns once it has run: at once when called there,
// else queued to that thread, whose event loop runs while work runs beside the windows. An
// exception of the task is thrown again in the caller's thread.
void onWindowThread(const std::function<void()>& task);

// `prompt` as a worker thread uses it: each box is shown by the window's thread, with no
// progress box while it is open (WorkSession).
class WindowThreadPrompt final : public UserPrompt {
 public:
  explicit WindowThreadPrompt(UserPrompt& prompt) : prompt_(prompt) {}

  void tell(const std::string& text, MessageIcon icon) override {
    onWindowThread([&] { prompt_.tell(text, icon); });
  }
  void tellAs(const std::string& caption, const std::string& text, MessageIcon icon) override {
    onWindowThread([&] { prompt_.tellAs(caption, text, icon); });
  }
  bool askYesNo(const std::string& text, MessageIcon icon) override {
    bool yes = false;
    onWindowThread([&] { yes = prompt_.askYesNo(text, icon); });
    return yes;
  }
  bool askYesNoDefaultNo(const std::string& text, MessageIcon icon) override {
    bool yes = false;
    onWindowThread([&] { yes = prompt_.askYesNoDefaultNo(text, icon); });
    return yes;
  }

 private:
  UserPrompt& prompt_;
};

}  // namespace platform
