#pragma once
// The wizard's two kinds of help: the Help button opens the page's topic; the "?" of the
// caption, then a click on a control, pops up that control's topic (0: the "no information"
// box instead).
#include <functional>

#include "services/MessageBoxes.h"

namespace platform {
class HelpService;
}

namespace gradwin::wizardui {

inline constexpr const char* kNoInformation = "There is no information available\r\n for the item you clicked on!";

struct WizardHelp {
  std::function<void(int contextId)> context;
  std::function<void(int contextId)> popup;
};

// Both through the program's help service; the "no information" box through `boxes`.
WizardHelp helpThrough(platform::HelpService& service, MessageBoxes* boxes);

}  // namespace gradwin::wizardui
