#pragma once
// Reads a help page record from a built window: the widget a dialog number documents and the
// controls, sheet pages and buttons that are really there. The purpose is left to the caller.
#include "app/helppages/HelpPage.h"

class QWidget;

namespace gradplot::helppages {

// The widget that documents `number` in `window`: the page of a sheet whose help context is the
// number (a sheet's first page may share the sheet's number), else the window itself.
const QWidget& DocumentedWidget(const QWidget& window, int number);

HelpPage ReadHelpPage(const QWidget& window, int number);

}  // namespace gradplot::helppages
