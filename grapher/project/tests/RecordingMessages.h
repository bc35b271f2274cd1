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
  };
  void Show(const std::string& text, Icon icon, int helpId) override { shown.push_back({text, icon, helpId}); }
  bool AskYesNo(const std::string& text, int helpId) override {
    shown.push_back({text, Icon::Question, helpId});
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
