#pragma once
// The message boxes of the export commands: the program's own warning box under its caption,
// over the window the command runs from, showing the texts the writers hand back.
#include <string>

class QWidget;

namespace graph {
struct ExportResult;
}

namespace gradplot {

void ShowExportMessage(QWidget* parent, const std::string& text);
// Each of the export's texts in turn; nothing for a file written without a warning.
void ShowExportResult(QWidget* parent, const graph::ExportResult& result);

}  // namespace gradplot
