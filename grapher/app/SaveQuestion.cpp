/*
 * Puts the save question in a modal message box and maps the button to a number for the caller.
 */
#include "app/SaveQuestion.h"

#include <QApplication>

#include "dialogs/MessageBox.h"

namespace gradplot {

int askSaveChanges(QWidget* parent, const QString& name, const QString& note) {
  QString question = QStringLiteral("Save changes to %1?").arg(name);
  // Appended after arg(), so a "%1" inside the note is left alone.
  if (!note.isEmpty()) question += QStringLiteral("\n\n") + note;
  platform::MessageBox box(parent, QApplication::applicationDisplayName(), question, platform::MessageIcon::Warning,
                           platform::MessageBox::Buttons::YesNoCancel);
  switch (box.answer()) {
    case platform::MessageBox::Answer::Yes: return 1;
    case platform::MessageBox::Answer::No: return 0;
    // Everything but Yes and No counts as cancel.
    default: return -1;
  }
}

}  // namespace gradplot
