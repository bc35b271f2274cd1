#pragma once
// The user prompt of a desktop program: each message a modal box over the program's window,
// with the program's caption.
#include <QPointer>
#include <QString>
#include <QWidget>

#include "dialogs/UserPrompt.h"

namespace platform {

class MessageBoxPrompt : public UserPrompt {
 public:
  MessageBoxPrompt(QWidget* parent, QString caption) : parent_(parent), caption_(std::move(caption)) {}

  // The window the boxes stand over, once it exists.
  void setParentWindow(QWidget* parent) { parent_ = parent; }

  void tell(const std::string& text, MessageIcon icon) override;
  void tellAs(const std::string& caption, const std::string& text, MessageIcon icon) override;
  bool askYesNo(const std::string& text, MessageIcon icon) override;
  bool askYesNoDefaultNo(const std::string& text, MessageIcon icon) override;

 private:
  QPointer<QWidget> parent_;
  QString caption_;
};

}  // namespace platform
