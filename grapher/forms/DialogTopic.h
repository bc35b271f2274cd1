#pragma once
// A dialog's help topic (forms/DialogTopicBase.h). F1 in the dialog and What's This on its
// controls show it. Dialog classes get theirs from the application's table; a dialog built
// in place, a form that is one of two dialogs, or a page of a sheet is given its own here.
#include <QWidget>

#include "help/ContextHelpMode.h"
#include "forms/DialogTopicBase.h"

namespace gradplot {

inline void SetDialogTopic(QWidget& dialog, int number) {
  platform::ContextHelpMode::setContext(&dialog, kDialogTopicBase + static_cast<unsigned long>(number));
}

}  // namespace gradplot
