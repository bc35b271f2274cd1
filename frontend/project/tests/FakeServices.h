#pragma once
// Message boxes that record what they were asked to show and answer from a script.
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "services/MessageBoxes.h"

namespace fakes {

struct ShownBox {
  std::string text;
  unsigned style = 0;
  int help = 0;
};

class RecordingBoxes : public gradwin::MessageBoxes {
 public:
  int show(const std::string& text, unsigned style, int helpContext) override {
    shown.push_back({text, style, helpContext});
    if (whileShown) std::exchange(whileShown, nullptr)();
    if (answers.empty()) return gradwin::kButtonOk;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::vector<ShownBox> shown;
  std::deque<int> answers;  // buttons pressed, in order; OK once they run out
  std::function<void()> whileShown;  // what another user does while the next box is open
};

}  // namespace fakes
