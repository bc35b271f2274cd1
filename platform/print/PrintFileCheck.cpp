#include "print/PrintFileCheck.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMetaObject>
#include <QObject>
#include <QPrintDialog>

#include "dialogs/FileDialogs.h"

namespace platform {
namespace {

// The file the dialog prints to for the name in its field: a relative name lies in the home folder.
QString printFileOfField(const QString& field) {
  return QDir::isRelativePath(field) ? QDir::homePath() + QDir::separator() + field : field;
}

}  // namespace

void checkPrintFileAsEverySave(QPrintDialog& dialog, const RefusedName& refused) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
  auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  const bool ownCheck = dialog.metaObject()->indexOfSlot("_q_checkFields()") >= 0;
  if (!buttons || !file || !ownCheck || !QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, nullptr)) {
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    return;
  }
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, file, refused] {
    // The field is enabled only while the dialog prints to a file.
    if (!file->isEnabled()) {
      QMetaObject::invokeMethod(&dialog, "_q_checkFields");
      return;
    }
    const QString printed = printFileOfField(file->text());
    if (refused && refused(printed)) return;
    if (consentToSave(&dialog, dialog.windowTitle(), printed)) dialog.accept();
  });
}

}  // namespace platform
