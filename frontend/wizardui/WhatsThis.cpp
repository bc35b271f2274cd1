#include "wizardui/WhatsThis.h"

#include <QHelpEvent>
#include <QWidget>

namespace gradwin::wizardui {

bool answerWhatsThis(QWidget* dialog, QEvent* event, const std::function<void(QWidget*)>& answer) {
  if (event->type() == QEvent::QueryWhatsThis) {
    event->accept();
    return true;
  }
  if (event->type() != QEvent::WhatsThis) return false;
  answer(dialog->childAt(static_cast<QHelpEvent*>(event)->pos()));
  event->accept();
  return true;
}

}  // namespace gradwin::wizardui
