#pragma once
// Text that comes from a file (a description, a name, a title, a path) is shown as it stands,
// never as markup: a label left to guess would render "<img src=...>" and load what it names.
// A tooltip is rich text whenever it looks like markup, so its text is converted first.
#include <QString>

class QLabel;
class QWidget;

namespace platform {

// A label that shows its text as plain text, whatever it is set to later.
QLabel* plainLabel(const QString& text = QString(), QWidget* parent = nullptr);
// A tooltip that shows the text as it stands.
QString plainToolTip(const QString& text);

}  // namespace platform
