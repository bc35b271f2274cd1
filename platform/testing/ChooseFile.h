#pragma once
// Answers a file dialog as a user who types the file's whole path and presses OK. Calling
// selectFile() and then accept() is a race: the dialog loads the folder it moves to after
// selectFile() returns, and accept() may still find the name it proposed. A file left selected
// in the dialog's list would also win over the typed name, so the selection is cleared first.
#include <QAbstractItemView>
#include <QDialog>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QString>

namespace platformtest {

inline void chooseFile(QFileDialog& dialog, const QString& path) {
  dialog.selectFile(path);
  for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>())
    if (QItemSelectionModel* selection = view->selectionModel()) selection->clearSelection();
  if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(path);
  static_cast<QDialog&>(dialog).accept();
}

}  // namespace platformtest
