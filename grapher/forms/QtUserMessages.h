#pragma once
// Message boxes of the project's readers and commands in their window form: the platform's
// message boxes under the program's caption. The help context is shown through the shell's
// help service once it is connected; until then it is kept unused.
#include <QWidget>
#include <functional>

#include "project/UserMessages.h"

namespace gradplot {

class QtUserMessages : public grapher::UserMessages {
 public:
  explicit QtUserMessages(QWidget* parent) : parent_(parent) {}
  void Show(const std::string& text, Icon icon, int helpId) override;
  bool AskYesNo(const std::string& text, int helpId) override;
  bool AskYesNoDefaultNo(const std::string& text, int helpId) override;
  // The program's help service, which a box with a help context offers through its Help
  // button; none takes the Help buttons away.
  static void ConnectHelp(std::function<void(int helpId)> help);

 private:
  bool Ask(const std::string& text, int helpId, bool noByDefault);

  QWidget* parent_;
};

}  // namespace gradplot
