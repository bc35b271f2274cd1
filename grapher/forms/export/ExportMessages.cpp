/*
 * Sends each text of an export result, in order, through one function that opens a warning box
 * captioned with the application's display name, so the look of the messages is decided in one
 * place.
 */
#include "forms/export/ExportMessages.h"

#include <QApplication>

#include "graph/export/ExportResult.h"
#include "dialogs/MessageBoxPrompt.h"

namespace gradplot {

void ShowExportMessage(QWidget* parent, const std::string& text) {
  platform::MessageBoxPrompt(parent, QApplication::applicationDisplayName()).tell(text, platform::MessageIcon::Warning);
}

void ShowExportResult(QWidget* parent, const graph::ExportResult& result) {
  for (const std::string& text : result.Messages()) ShowExportMessage(parent, text);
}

}  // namespace gradplot
