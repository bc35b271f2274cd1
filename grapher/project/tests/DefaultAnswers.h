#pragma once
// Message boxes of the graphing program answered as a Return answers them: Yes to a question,
// No to one whose default is No. Their texts are kept, one a line.
#include <string>

#include "project/UserMessages.h"

struct DefaultAnswers : grapher::UserMessages {
  void Show(const std::string& text, Icon, int) override { shown += text + "\n"; }
  bool AskYesNo(const std::string& text, int) override {
    shown += text + "\n";
    return true;
  }
  bool AskYesNoDefaultNo(const std::string& text, int) override {
    shown += text + "\n";
    return false;
  }
  std::string shown;
};
