#pragma once
// The caption's "?" on the engine run's dialogs: their controls carry their ids, and a click
// on a control after the "?" pops up the topic of its id.
#include <initializer_list>
#include <utility>

#include "wizardui/WizardHelp.h"

class QEvent;
class QWidget;

namespace gradwin::runui {

// The Help button's topic (`context`) and a control's pop-up topic (`popup`), as the wizard has them.
using DialogHelp = wizardui::WizardHelp;
using ControlTopics = int (*)(int control);

void tagControls(std::initializer_list<std::pair<QWidget*, int>> controls);

// The topic of the control that `widget` is or lies in; 0 for none.
int controlTopic(QWidget* widget, ControlTopics topics);

// True when `event` was a "What's this" request to `dialog` (then `popup` has had the topic).
bool answerControlHelp(QWidget* dialog, QEvent* event, const DialogHelp& help, ControlTopics topics);

}  // namespace gradwin::runui
