#pragma once
// A user prompt for tests: records every message with its icon and answers questions from a
// list given beforehand (No once the list is used up).
#include <deque>
#include <string>
#include <vector>

#include "dialogs/UserPrompt.h"

namespace platformtest {

class RecordingPrompt : public platform::UserPrompt {
 public:
  struct Shown {
    std::string text;
    platform::MessageIcon icon;
    bool question;
    std::string caption;       // empty: the program's own
    bool noByDefault;          // a question that a single Return answers No
  };

  void tell(const std::string& text, platform::MessageIcon icon) override { shown.push_back({text, icon, false, {}, false}); }
  void tellAs(const std::string& caption, const std::string& text, platform::MessageIcon icon) override {
    shown.push_back({text, icon, false, caption, false});
  }
  bool askYesNo(const std::string& text, platform::MessageIcon icon) override { return answer({text, icon, true, {}, false}); }
  bool askYesNoDefaultNo(const std::string& text, platform::MessageIcon icon) override {
    return answer({text, icon, true, {}, true});
  }

  std::vector<std::string> texts() const {
    std::vector<std::string> result;
    for (const Shown& s : shown) result.push_back(s.text);
    return result;
  }

  std::vector<Shown> shown;
  std::deque<bool> answers;

 private:
  bool answer(Shown question) {
    shown.push_back(std::move(question));
    if (answers.empty()) return false;
    const bool given = answers.front();
    answers.pop_front();
    return given;
  }
};

}  // namespace platformtest
