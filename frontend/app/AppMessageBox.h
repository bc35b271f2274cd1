#pragma once
// The program's message box: caption "Gradix for Windows", its buttons and icon, and a Help
// button (when a help context is given) that opens the topic and leaves the box open.
#include <QDialog>
#include <functional>

#include "LogPrompts.h"

class QLabel;
class QPushButton;

namespace gradwin {

class AppMessageBox : public QDialog {
  Q_OBJECT
 public:
  AppMessageBox(QWidget* parent, const LogBox& box, std::function<void(int)> openHelp);

  LogAnswer run();
  QString text() const;
  QPushButton* helpButton() const { return help_; }

 private:
  QLabel* text_;
  QPushButton* help_ = nullptr;
  LogAnswer answer_ = LogAnswer::Cancel;
};

}  // namespace gradwin
