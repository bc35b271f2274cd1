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
  // True for Yes.
  virtual bool AskYesNo(const std::string& text, int helpId) = 0;
  // The same for a question whose Yes deletes or replaces what the user has: a single Return
  // answers No.
  virtual bool AskYesNoDefaultNo(const std::string& text, int helpId) = 0;
};

}  // namespace grapher
