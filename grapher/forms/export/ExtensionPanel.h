#pragma once
// The row of controls a file dialog gains below its own.
class QFileDialog;
class QWidget;

namespace gradplot {

void AddExtensionPanel(QFileDialog& dialog, QWidget* panel);

}  // namespace gradplot
