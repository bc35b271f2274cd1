/*
 * Test double that appends message boxes and yes/no questions to one list in call order and
 * answers questions with a preset value, so tests can inspect both.
 */
#pragma once
// Message boxes recorded for tests.
#include <string>
#include <vector>

#include "UserMessages.h"

namespace graph {

struct RecordingMessages : grapher::UserMessages {
  struct Shown {
    std::string text;
    Icon icon;
    int helpId;
  };
  std::vector<Shown> shown;
  bool answer = true;
  void Show(const std::string& text, Icon icon, int helpId) override { shown.push_back({text, icon, helpId}); }
  bool AskYesNo(const std::string& text, int helpId) override {
    shown.push_back({text, Icon::Question, helpId});
    return answer;
  }
};

}  // namespace graph
