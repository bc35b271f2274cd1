#pragma once
// Message boxes that also write each failure they show into a log while one is attached: a run
// that stops with a box leaves its reason in the project's log, so a saved log tells why a run
// is missing.
#include <functional>
#include <string>

#include "services/MessageBoxes.h"

namespace gradwin {

class FailureLoggingBoxes : public MessageBoxes {
 public:
  explicit FailureLoggingBoxes(MessageBoxes& shown) : shown_(shown) {}

  // From now on each failure (an exclamation box with only an OK button) goes to `log` too; an
  // empty function ends that.
  void logFailuresTo(std::function<void(const std::string&)> log) { log_ = std::move(log); }

  int show(const std::string& text, unsigned style, int helpContext) override;

 private:
  MessageBoxes& shown_;
  std::function<void(const std::string&)> log_;
};

// A box's text as one line of the log: its lines joined by blanks, ending in a line feed.
std::string logLineOf(const std::string& boxText);

}  // namespace gradwin
