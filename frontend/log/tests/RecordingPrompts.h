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
  std::optional<std::string> saveFileName(const LogSaveRequest& request) override {
    requests.push_back(request);
    return savePath;
  }

  std::deque<LogAnswer> answers;
  std::optional<std::string> savePath;
  std::vector<LogBox> boxes;
  std::vector<LogSaveRequest> requests;
};

}  // namespace gradwin::test
