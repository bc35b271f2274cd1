#include "wizardui/WhatsThis.h"

#include <QHelpEvent>
#include <QWhatsThis>
#include <QWidget>

namespace gradwin::wizardui {

bool answerWhatsThis(QWidget* dialog, QEvent* event, const std::function<void(QWidget*)>& answer) {
  if (event->type() == QEvent::QueryWhatsThis) {
    event->accept();
    return true;
  }
  if (event->type() != QEvent::WhatsThis) return false;
  // One click answers: the mode ends before the answer, so that the topic's window and the box
  // for a control without one take their clicks.
  QWhatsThis::leaveWhatsThisMode();
  answer(dialog->childAt(static_cast<QHelpEvent*>(event)->pos()));
  event->accept();
  return true;
}

}  // namespace gradwin::wizardui
