#pragma once
// A user prompt for tests: records every message with its icon and answers questions from a
// list given beforehand (No once the list is used up).
#include <deque>
#include <string>
#include <vector>

#include "UserPrompt.h"

namespace platformtest {

class RecordingPrompt : public platform::UserPrompt {
 public:
  struct Shown {
    std::string text;
    platform::MessageIcon icon;
    bool question;
    std::string caption;  // empty: the program's own
  };

  void tell(const std::string& text, platform::MessageIcon icon) override { shown.push_back({text, icon, false, {}}); }
  void tellAs(const std::string& caption, const std::string& text, platform::MessageIcon icon) override {
    shown.push_back({text, icon, false, caption});
  }
  bool askYesNo(const std::string& text, platform::MessageIcon icon) override {
    shown.push_back({text, icon, true, {}});
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::vector<std::string> texts() const {
    std::vector<std::string> result;
    for (const Shown& s : shown) result.push_back(s.text);
    return result;
  }

  std::vector<Shown> shown;
  std::deque<bool> answers;
};

}  // namespace platformtest
