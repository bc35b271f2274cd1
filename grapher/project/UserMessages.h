#pragma once
// Message boxes with a help context, as the project's readers and commands show them. The
// shell gives them their window form; tests record them and script the answers.
#include <string>

namespace grapher {

class UserMessages {
 public:
  enum class Icon { Exclamation, Information, Question };

  virtual ~UserMessages() = default;
  virtual void Show(const std::string& text, Icon icon, int helpId) = 0;
  virtual bool AskYesNo(const std::string& text, int helpId) = 0;
};

}  // namespace grapher
