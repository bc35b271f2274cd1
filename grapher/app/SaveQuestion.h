#pragma once
// The question asked before a modified document closes.
#include <QString>

class QWidget;

namespace gradplot {

// "Save changes to <name>?", then the note of what No would discard when there is one: 1 yes,
// 0 no, -1 cancel.
int askSaveChanges(QWidget* parent, const QString& name, const QString& note = QString());

}  // namespace gradplot
