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
  const std::unique_ptr<QFileDialog> dialog = MakeSaveAsDialog(initialPath, filter, defaultSuffix, parent);
  if (!platform::runSaveDialog(*dialog)) return QString();
  return dialog->selectedFiles().value(0);
}

}  // namespace gradplot
