/*
 * Builds the save dialogs with their help topics and runs them. The Make functions only construct
 * a dialog, and ChosenSavePath then shows it, applies the caller's refusal test and returns the
 * path.
 */
#include "app/SaveAsDialog.h"

#include <QFileDialog>

#include "dialogs/FileDialogs.h"
#include "forms/TopicSaveDialog.h"
#include "io/KnownFiles.h"
#include "print/PrintTarget.h"

namespace gradplot {

std::unique_ptr<QFileDialog> MakeSaveAsDialog(const QString& initialPath, std::string_view filter,
                                              const QString& defaultSuffix, QWidget* parent) {
  return MakeTopicSaveDialog({initialPath, filter, defaultSuffix, QStringLiteral("Save As")}, 248, parent);
}

QString AskSaveAs(const QString& initialPath, std::string_view filter, const QString& defaultSuffix, QWidget* parent,
                  const platform::RefusedName& refused) {
  // The temporary dialog lives until the end of this statement, so it is still there while
  // ChosenSavePath runs it.
  return ChosenSavePath(*MakeSaveAsDialog(initialPath, filter, defaultSuffix, parent), refused);
}

std::unique_ptr<QFileDialog> MakePrintToPdfDialog(QWidget* parent) {
  std::unique_ptr<QFileDialog> dialog = platform::makePrintToPdfDialog(parent);
  // The platform builds this dialog, so its topic is attached afterwards instead of being passed
  // in.
  SetDialogTopic(*dialog, 249);
  return dialog;
}

std::unique_ptr<QFileDialog> MakeSaveDiagramSettingsDialog(QWidget* parent) {
  return MakeTopicSaveDialog(
      {QString(), kDiagramSettingsFilter, QStringLiteral("gpo"), QStringLiteral("Save Diagram Settings")}, 250, parent);
}

QString ChosenSavePath(QFileDialog& dialog, const platform::RefusedName& refused) {
  if (!platform::runSaveDialog(dialog, refused, engine::knownFileText)) return QString();
  // value(0) gives an empty text if nothing is selected, the same as Cancel.
  return dialog.selectedFiles().value(0);
}

}  // namespace gradplot
