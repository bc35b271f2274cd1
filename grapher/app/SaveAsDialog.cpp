#include "app/SaveAsDialog.h"

#include <QFileDialog>

#include "FileDialogs.h"
#include "forms/DialogTopic.h"

namespace gradplot {

std::unique_ptr<QFileDialog> MakeSaveAsDialog(const QString& initialPath, std::string_view filter,
                                              const QString& defaultSuffix, QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent);
  platform::setUpSaveDialog(*dialog, {initialPath, filter, defaultSuffix, QStringLiteral("Save As")});
  SetDialogTopic(*dialog, 248);
  return dialog;
}

QString AskSaveAs(const QString& initialPath, std::string_view filter, const QString& defaultSuffix, QWidget* parent) {
  return ChosenSavePath(*MakeSaveAsDialog(initialPath, filter, defaultSuffix, parent));
}

std::unique_ptr<QFileDialog> MakePrintToPdfDialog(QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent);
  platform::setUpSaveDialog(*dialog, {QString(), "PDF Files (*.pdf)|*.pdf||", QStringLiteral("pdf"),
                                      QStringLiteral("Print to PDF File")});
  SetDialogTopic(*dialog, 249);
  return dialog;
}

std::unique_ptr<QFileDialog> MakeSaveDiagramSettingsDialog(QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent);
  platform::setUpSaveDialog(*dialog, {QString(), kDiagramSettingsFilter, QStringLiteral("gpo"),
                                      QStringLiteral("Save Diagram Settings")});
  SetDialogTopic(*dialog, 250);
  return dialog;
}

QString ChosenSavePath(QFileDialog& dialog) {
  if (!platform::runSaveDialog(dialog)) return QString();
  return dialog.selectedFiles().value(0);
}

}  // namespace gradplot
