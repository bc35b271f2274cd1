#include "help/HelpButton.h"

#include <QPushButton>
#include <QString>
#include <QWidget>

namespace platform {

bool pressHelpButton(QWidget& dialog) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    // A window opened from the dialog (a child object of it) has Help buttons of its own.
    if (button->window() != &dialog || QString(button->text()).remove('&') != QLatin1String("Help")) continue;
    if (button->isEnabled()) button->click();
    return true;
  }
  return false;
}

}  // namespace platform
