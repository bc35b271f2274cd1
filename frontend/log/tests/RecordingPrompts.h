#pragma once
// Answers the log's questions from a script and records every box it was shown.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "log/LogPrompts.h"

namespace gradwin::test {

class RecordingPrompts : public LogPrompts {
 public:
  LogAnswer show(const LogBox& box) override {
    boxes.push_back(box);
    if (answers.empty()) return box.buttons == LogButtons::Ok ? LogAnswer::Ok : LogAnswer::No;
    const LogAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // A name the request refuses brings the dialog back, given the next of `retypedPaths`; with
  // none left it is cancelled.
  std::optional<std::string> saveFileName(const LogSaveRequest& request) override {
    requests.push_back(request);
    for (std::optional<std::string> chosen = savePath; chosen; chosen = retyped()) {
      if (!request.refuses || !request.refuses(*chosen)) return chosen;
    }
    return std::nullopt;
  }

  std::deque<LogAnswer> answers;
  std::optional<std::string> savePath;
  std::deque<std::string> retypedPaths;
  std::vector<LogBox> boxes;
  std::vector<LogSaveRequest> requests;

 private:
  std::optional<std::string> retyped() {
    if (retypedPaths.empty()) return std::nullopt;
    std::string path = retypedPaths.front();
    retypedPaths.pop_front();
    return path;
  }
};

}  // namespace gradwin::test
