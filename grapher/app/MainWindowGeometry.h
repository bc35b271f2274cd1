#pragma once
// The main window's stored place and size, taken from the window at the end of a run and given
// back to it at the next start.
#include <optional>

#include "app/MainWindowPlacement.h"

class QWidget;

namespace gradplot {

// Where the window is in its normal state, and whether it is maximized.
MainWindowPlacement placementOf(const QWidget& window);
// Before the window is shown: the stored place when it lies on one of the screens (a screen that
// is gone leaves the window where the desktop puts it), maximized when it was.
void restorePlacement(QWidget& window, const std::optional<MainWindowPlacement>& placement);

}  // namespace gradplot
