#pragma once
// A dialog's help topic: 0x20000 plus the dialog's number, so that the ids of dialogs never meet
// the ids of messages (their own numbers, below 0x20000). F1 in the dialog and What's This on
// its controls show it. Dialog classes get theirs from the application's table; a dialog built
// in place, or a form that is one of two dialogs, is given its own here.
#include <QWidget>

#include "ContextHelpMode.h"

namespace gradplot {

inline constexpr unsigned long kDialogTopicBase = 0x20000;

inline void SetDialogTopic(QWidget& dialog, int number) {
  platform::ContextHelpMode::setContext(&dialog, kDialogTopicBase + static_cast<unsigned long>(number));
}

}  // namespace gradplot
