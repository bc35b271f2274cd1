/*
 * Shows the project's messages and yes/no questions as platform message boxes over a parent
 * window. Each public call is first moved to the window thread, then takes one of two routes: a
 * plain prompt, or a box with a Help button when there is a help context and a connected help
 * service. That service is one function shared by all QtUserMessages objects, set through
 * ConnectHelp.
 */
#include "forms/QtUserMessages.h"

#include <QApplication>

#include "dialogs/DisplayText.h"
#include "dialogs/MessageBox.h"
#include "dialogs/MessageBoxPrompt.h"
#include "dialogs/WindowThread.h"

namespace gradplot {
namespace {

// Exclamation leaves the switch and ends in Warning, as would a value outside the enumeration.
platform::MessageIcon iconOf(grapher::UserMessages::Icon icon) {
  switch (icon) {
    case grapher::UserMessages::Icon::Information: return platform::MessageIcon::Information;
    case grapher::UserMessages::Icon::Question: return platform::MessageIcon::Question;
    case grapher::UserMessages::Icon::Exclamation: break;
  }
  return platform::MessageIcon::Warning;
}

// The caption is read at each box: the program may name itself after this object is made.
platform::MessageBoxPrompt promptOver(QWidget* parent) {
  return platform::MessageBoxPrompt(parent, QApplication::applicationDisplayName());
}

// Held as a local static, so it exists from its first use on, whichever code asks first.
std::function<void(int)>& connectedHelp() {
  static std::function<void(int)> help;
  return help;
}

// A box whose Help button shows the context while the box stays open.
platform::MessageBox boxWithHelp(QWidget* parent, const std::string& text, platform::MessageIcon icon,
                                 platform::MessageBox::Buttons buttons, int helpId) {
  // The service is looked up when Help is pressed, not when the box is made. Callers test it
  // beforehand, because calling an empty std::function throws.
  return platform::MessageBox(parent, QApplication::applicationDisplayName(), platform::displayText(text), icon, buttons,
                              [helpId] { connectedHelp()(helpId); });
}

}  // namespace

void QtUserMessages::ConnectHelp(std::function<void(int)> help) { connectedHelp() = std::move(help); }

// Every box is the window thread's, also when long work beside the windows shows it.
void QtUserMessages::Show(const std::string& text, Icon icon, int helpId) {
  platform::onWindowThread([&] {
    // Context 0 means there is no help topic, so such a box gets no Help button even with a
    // service connected.
    if (helpId == 0 || !connectedHelp()) {
      promptOver(parent_).tell(text, iconOf(icon));
      return;
    }
    boxWithHelp(parent_, text, iconOf(icon), platform::MessageBox::Buttons::Ok, helpId).answer();
  });
}

bool QtUserMessages::AskYesNo(const std::string& text, int helpId) {
  bool yes = false;
  // The lambda writes to a local by reference, so this relies on onWindowThread finishing the call
  // before it returns.
  platform::onWindowThread([&] { yes = Ask(text, helpId, false); });
  return yes;
}

bool QtUserMessages::AskYesNoDefaultNo(const std::string& text, int helpId) {
  bool yes = false;
  platform::onWindowThread([&] { yes = Ask(text, helpId, true); });
  return yes;
}

// Must run on the window thread; both public questions see to that. The two routes have to treat
// noByDefault alike, or the default button would depend on whether help is connected.
bool QtUserMessages::Ask(const std::string& text, int helpId, bool noByDefault) {
  if (helpId == 0 || !connectedHelp()) {
    platform::MessageBoxPrompt prompt = promptOver(parent_);
    return noByDefault ? prompt.askYesNoDefaultNo(text, platform::MessageIcon::Question)
                       : prompt.askYesNo(text, platform::MessageIcon::Question);
  }
  platform::MessageBox box =
      boxWithHelp(parent_, text, platform::MessageIcon::Question, platform::MessageBox::Buttons::YesNo, helpId);
  // The default has to be set before ask shows the box.
  if (noByDefault) box.setDefaultAnswer(platform::MessageBox::Answer::No);
  return box.ask();
}

}  // namespace gradplot
