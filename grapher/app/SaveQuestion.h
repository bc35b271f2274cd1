#pragma once
// The question asked before a modified document closes.
#include <QString>

class QWidget;

namespace gradplot {

// "Save changes to <name>?": 1 yes, 0 no, -1 cancel.
int askSaveChanges(QWidget* parent, const QString& name);

}  // namespace gradplot
