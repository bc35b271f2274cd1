#include "runui/ControlHelp.h"

#include <QWhatsThis>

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
    // One click answers the caption's "?"; the pop-up and its boxes then take clicks again.
    QWhatsThis::leaveWhatsThisMode();
    if (help.popup) help.popup(controlTopic(widget, topics));
  });
}

}  // namespace gradwin::runui
