#pragma once
// Qt's print dialog checks a file it prints to by itself when its OK is pressed: it opens the
// name to append to it, which makes the file a link to no file leads to and then removes the
// link, and its question to replace a file names the link, not the file replaced.
#include "dialogs/FileDialogs.h"

class QPrintDialog;

namespace platform {

// Gives the dialog's OK the check every save makes of the file named in the dialog (a name
// `refused` turns down, then refused or asked about by the shared rule, No the default), in
// place of the dialog's own. Where the dialog is not built as expected, it offers the printers
// alone.
void checkPrintFileAsEverySave(QPrintDialog& dialog, const RefusedName& refused = {});

}  // namespace platform
