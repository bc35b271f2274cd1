/*
 * Links widgets to help topics through the control id tagged on them, which a "What's this"
 * request reads back and passes to the dialog's own topic function.
 */
#include "runui/ControlHelp.h"

#include "wizardui/PageForm.h"
#include "wizardui/WhatsThis.h"

namespace gradwin::runui {

void tagControls(std::initializer_list<std::pair<QWidget*, int>> controls) {
  for (const auto& [widget, id] : controls) wizardui::PageForm::tag(widget, id);
}

int controlTopic(QWidget* widget, ControlTopics topics) {
  return topics(widget ? wizardui::PageForm::controlIdAt(widget) : 0);
}

bool answerControlHelp(QWidget* dialog, QEvent* event, const DialogHelp& help, ControlTopics topics) {
  return wizardui::answerWhatsThis(dialog, event, [&](QWidget* widget) {
    // Without a popup handler the request's topic is simply dropped.
    if (help.popup) help.popup(controlTopic(widget, topics));
  });
}

}  // namespace gradwin::runui
