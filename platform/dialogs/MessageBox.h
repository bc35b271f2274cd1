#pragma once
// A message box that may carry a Help button: Help opens the help topic and leaves the box
// open (a QMessageBox would close on every button). A text too wide for the screen (a long
// path) wraps, at its folder separators where it can, so the box and its buttons stay on it.
#include <QDialog>
#include <functional>

#include "dialogs/UserPrompt.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;

namespace platform {

class MessageBox : public QDialog {
  Q_OBJECT
 public:
  enum class Buttons { Ok, YesNo, OkCancel, YesNoCancel };
  enum class Answer { Ok, Cancel, Yes, No };

  // `text` is already for display; a non-empty `onHelp` adds the Help button.
  MessageBox(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon, Buttons buttons,
             std::function<void()> onHelp = {});

  // Makes `answer`'s button the one a single Return presses (at first the first button). No
  // is that of every question whose Yes writes where the user did not choose or replaces a
  // file of another kind.
  void setDefaultAnswer(Answer answer);

  // Runs the box modally; true for OK or Yes.
  bool ask();
  // Runs the box modally and gives the button that closed it; closing it otherwise gives OK
  // for a box with OK alone, else Cancel.
  Answer answer();

  QString text() const;
  QPushButton* helpButton() const { return help_; }

 private:
  QLabel* label_;
  QDialogButtonBox* buttons_;
  QString text_;
  QPushButton* help_ = nullptr;
  Answer answer_;
};

}  // namespace platform
