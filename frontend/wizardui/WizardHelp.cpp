/*
 * Builds the two help callbacks as closures over one service.
 */
#include "wizardui/WizardHelp.h"

#include "help/HelpService.h"

namespace gradwin::wizardui {

// The closures hold service by reference and boxes by pointer, so both must outlive the returned
// callbacks.
WizardHelp helpThrough(platform::HelpService& service, MessageBoxes* boxes) {
  WizardHelp help;
  help.context = [&service](int contextId) { service.showContext(static_cast<unsigned long>(contextId)); };
  help.popup = [&service, boxes](int contextId) {
    if (contextId != 0) service.showContext(static_cast<unsigned long>(contextId));
    else if (boxes) boxes->show(kNoInformation, kBoxInformation, 0);
  };
  return help;
}

}  // namespace gradwin::wizardui
