#pragma once
// The pictures of the tool bars' commands: the style's own where it has one that says what the
// command does, else a small drawing of our own.
#include <QIcon>

class QStyle;

namespace gradplot {

// A null icon for a command that has no picture.
QIcon toolBarIcon(int commandId, const QStyle& style);

}  // namespace gradplot
