#pragma once
// The open and save dialogs of the programs, with their filters written the programs' way
// (see FileFilter.h); an initial path that is a folder opens the dialog there. Each returns the chosen path, or an empty text on Cancel.
#include <QString>
#include <QStringList>
#include <functional>
#include <string_view>

#include "dialogs/WriteConsent.h"

class QFileDialog;
class QWidget;

namespace platform {

struct FileDialogRequest {
  QString initialPath;
  std::string_view filter;     // "Description|patterns|...||"
  QString defaultSuffix;       // added to a name typed without one; empty: none
  QString title{};             // the dialog's caption; empty: the toolkit's own
};

QString askOpenFile(QWidget* parent, const FileDialogRequest& request);
QStringList askOpenFiles(QWidget* parent, const FileDialogRequest& request);
// A name a save dialog does not take, having said why: asked again before any question about
// replacing it.
using RefusedName = std::function<bool(const QString&)>;

// Asks before replacing an existing file, naming what it is when `existing` knows, and refuses
// or asks about a link as every write does (WriteConsent.h); the dialog comes back after a
// refusal or a No.
QString askSaveFile(QWidget* parent, const FileDialogRequest& request, const RefusedName& refused = {},
                    const ExistingFileText& existing = {});

// A save dialog set up as askSaveFile's, for dialogs that add controls of their own; it is
// never the desktop's native one, which could not show them.
void setUpSaveDialog(QFileDialog& dialog, const FileDialogRequest& request);
// Runs a save dialog modally until the user cancels it or chooses a name that may be written
// (WriteConsent.h); true for the latter. A name `refused` turns down is asked again.
bool runSaveDialog(QFileDialog& dialog, const RefusedName& refused = {}, const ExistingFileText& existing = {});
// The same question of a name chosen another way (a print dialog's file), in a box over `parent`.
bool consentToSave(QWidget* parent, const QString& caption, const QString& path, const ExistingFileText& existing = {});

}  // namespace platform
