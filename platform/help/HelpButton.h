#pragma once
// F1 in a dialog that has a Help button does what the button does.
class QWidget;

namespace platform {

// Presses the Help button of `dialog` when it is enabled; false when the dialog has none.
bool pressHelpButton(QWidget& dialog);

}  // namespace platform
