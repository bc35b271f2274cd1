/*
 * Turns each message into a temporary modal box over the parent window, converting its bytes for
 * display and blocking until the user closes it.
 */
#include "dialogs/MessageBoxPrompt.h"

#include "dialogs/DisplayText.h"
#include "dialogs/MessageBox.h"

namespace platform {

void MessageBoxPrompt::tell(const std::string& text, MessageIcon icon) {
  MessageBox(parent_, caption_, displayText(text), icon, MessageBox::Buttons::Ok).ask();
}

// This caption arrives as bytes, like the text, and needs the same conversion; caption_ is a
// QString already.
void MessageBoxPrompt::tellAs(const std::string& caption, const std::string& text, MessageIcon icon) {
  MessageBox(parent_, displayText(caption), displayText(text), icon, MessageBox::Buttons::Ok).ask();
}

bool MessageBoxPrompt::askYesNo(const std::string& text, MessageIcon icon) {
  return MessageBox(parent_, caption_, displayText(text), icon, MessageBox::Buttons::YesNo).ask();
}

// The box needs a name here because its default must be set before ask() runs it.
bool MessageBoxPrompt::askYesNoDefaultNo(const std::string& text, MessageIcon icon) {
  MessageBox box(parent_, caption_, displayText(text), icon, MessageBox::Buttons::YesNo);
  box.setDefaultAnswer(MessageBox::Answer::No);
  return box.ask();
}

}  // namespace platform
