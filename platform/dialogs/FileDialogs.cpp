/*
 * Shows modal open and save dialogs and hands back the chosen paths. The open functions configure
 * a dialog through one shared helper and run it once. Saving loops instead: the same dialog
 * returns until a name passes the caller's refusal and the write consent, or the user cancels. A
 * caller with controls of its own prepares its dialog with setUpSaveDialog first, then gives it to
 * runSaveDialog.
 */
#include "dialogs/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

#include "dialogs/DisplayText.h"
#include "dialogs/FileFilter.h"
#include "dialogs/MessageBoxPrompt.h"
#include "dialogs/WriteConsent.h"

namespace platform {
namespace {

void setUp(QFileDialog& dialog, const FileDialogRequest& request, QFileDialog::AcceptMode mode,
           QFileDialog::FileMode fileMode) {
  dialog.setAcceptMode(mode);
  dialog.setFileMode(fileMode);
  dialog.setNameFilter(QString::fromStdString(dialogFilter(request.filter)));
  dialog.setDefaultSuffix(request.defaultSuffix);
  if (!request.title.isEmpty()) dialog.setWindowTitle(request.title);
  // A folder only decides where the dialog opens. Any other non-empty path is selected, so a file
  // that does not exist yet still appears as the proposed name.
  if (QFileInfo(request.initialPath).isDir()) dialog.setDirectory(request.initialPath);
  else if (!request.initialPath.isEmpty()) dialog.selectFile(request.initialPath);
}

QStringList run(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode,
                QFileDialog::FileMode fileMode) {
  QFileDialog dialog(parent);
  setUp(dialog, request, mode, fileMode);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

QString first(const QStringList& paths) { return paths.isEmpty() ? QString() : paths.front(); }

}  // namespace

QString askOpenFile(QWidget* parent, const FileDialogRequest& request) {
  return first(run(parent, request, QFileDialog::AcceptOpen, QFileDialog::ExistingFile));
}

QStringList askOpenFiles(QWidget* parent, const FileDialogRequest& request) {
  return run(parent, request, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles);
}

QString askSaveFile(QWidget* parent, const FileDialogRequest& request, const RefusedName& refused,
                    const ExistingFileText& existing) {
  QFileDialog dialog(parent);
  setUp(dialog, request, QFileDialog::AcceptSave, QFileDialog::AnyFile);
  return runSaveDialog(dialog, refused, existing) ? first(dialog.selectedFiles()) : QString();
}

bool runSaveDialog(QFileDialog& dialog, const RefusedName& refused, const ExistingFileText& existing) {
  // The toolkit's own question names a link, never the file it replaces; ours is asked instead.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  while (dialog.exec() == QDialog::Accepted) {
    const QString chosen = first(dialog.selectedFiles());
    // `refused` is asked before the consent, so nobody is asked about replacing a file whose name
    // is turned down anyway.
    if (chosen.isEmpty() || (refused && refused(chosen))) continue;
    // A No here falls through to the loop condition, which shows the same dialog again.
    if (consentToSave(dialog.parentWidget(), dialog.windowTitle(), chosen, existing)) return true;
  }
  return false;
}

bool consentToSave(QWidget* parent, const QString& caption, const QString& path, const ExistingFileText& existing) {
  MessageBoxPrompt prompt(parent, caption);
  return consentToWrite(prompt, pathOf(path), existing);
}

void setUpSaveDialog(QFileDialog& dialog, const FileDialogRequest& request) {
  // Qt wants this option set before the dialog's other properties, so it precedes setUp.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  setUp(dialog, request, QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

}  // namespace platform
