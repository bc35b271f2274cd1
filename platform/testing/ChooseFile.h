#pragma once
// Answers a file dialog as a user who types the file's whole path and presses OK. Calling
// selectFile() and then accept() is a race: the dialog loads the folder it moves to after
// selectFile() returns, and accept() may still find the name it proposed.
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QString>

namespace platformtest {

inline void chooseFile(QFileDialog& dialog, const QString& path) {
  if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
    name->setText(path);
  } else {
    dialog.selectFile(path);
  }
  static_cast<QDialog&>(dialog).accept();
}

}  // namespace platformtest
