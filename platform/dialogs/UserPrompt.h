#pragma once
// How a program's core tells the user something or asks a yes/no question without knowing
// the window toolkit: the desktop programs answer through message boxes, tests record.
#include <string>

namespace platform {

enum class MessageIcon { None, Information, Warning, Question, Error };

class UserPrompt {
 public:
  virtual ~UserPrompt() = default;
  // A message with one OK button. Texts are the program's bytes; "\r\n" ends a line.
  virtual void tell(const std::string& text, MessageIcon icon) = 0;
  // A message under a caption of its own in place of the program's.
  virtual void tellAs(const std::string& caption, const std::string& text, MessageIcon icon) {
    (void)caption;
    tell(text, icon);
  }
  // True for Yes.
  virtual bool askYesNo(const std::string& text, MessageIcon icon) = 0;
  // The same for a question whose Yes replaces a file the program has not checked, or writes
  // where the user did not choose: a single Return answers No.
  virtual bool askYesNoDefaultNo(const std::string& text, MessageIcon icon) = 0;
};

}  // namespace platform
