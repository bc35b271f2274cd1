#include "QtLogPrompts.h"

#include <QFileDialog>
#include <QStringList>

#include "AppMessageBox.h"

namespace gradwin {

QString dialogFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|', Qt::SkipEmptyParts);
  QStringList names;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) names << parts[i];
  return names.join(QStringLiteral(";;"));
}

LogAnswer QtLogPrompts::show(const LogBox& box) {
  AppMessageBox dialog(owner_(), box, openHelp_);
  return dialog.run();
}

std::optional<std::string> QtLogPrompts::saveFileName(const LogSaveRequest& request) {
  QFileDialog dialog(owner_(), QString::fromStdString(request.title));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(dialogFilter(request.filter));
  if (!chosenFilter_.isEmpty()) dialog.selectNameFilter(chosenFilter_);
  dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
  dialog.selectFile(QString::fromStdString(request.proposedPath));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  chosenFilter_ = dialog.selectedNameFilter();
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace gradwin
