#pragma once
// Message boxes recorded for tests, with scripted answers to questions.
#include <string>
#include <vector>

#include "project/UserMessages.h"

struct RecordingMessages : grapher::UserMessages {
  struct Shown {
    std::string text;
    Icon icon;
    int helpId;
    bool noByDefault;  // a question that a single Return answers No
  };
  void Show(const std::string& text, Icon icon, int helpId) override { shown.push_back({text, icon, helpId, false}); }
  bool AskYesNo(const std::string& text, int helpId) override {
    shown.push_back({text, Icon::Question, helpId, false});
    return answer;
  }
  bool AskYesNoDefaultNo(const std::string& text, int helpId) override {
    shown.push_back({text, Icon::Question, helpId, true});
    return answer;
  }
  std::string Texts() const {
    std::string all;
    for (const Shown& s : shown) all += s.text + "\n";
    return all;
  }
  std::vector<Shown> shown;
  bool answer = true;
};
