#pragma once
// Where a print goes: a printer or file chosen in the toolkit's print dialog, whose file is
// checked as every save's (PrintFileCheck.h), or, where no printer is installed, a PDF file
// chosen in a save dialog.
#include <functional>
#include <memory>

#include "dialogs/FileDialogs.h"

class QFileDialog;
class QPrinter;
class QWidget;

namespace platform {

// What the programs say of a printer's set-up where no printer is installed.
inline constexpr const char* kNoPrinterInstalled = "No printer is installed: printing writes PDF files.";

// Whether the system offers a printer.
bool printersInstalled();

// The save dialog "Print to PDF File", set up as every save dialog.
std::unique_ptr<QFileDialog> makePrintToPdfDialog(QWidget* parent);
// Makes that dialog over `parent` as a program shows it (with its help topic).
using PdfFileDialogMaker = std::function<std::unique_ptr<QFileDialog>(QWidget* parent)>;

// Sets into the printer where the user has it print, in a dialog over `parent`: with `printers`
// the print dialog, which prints the whole document (no page range, selection or current page);
// without, a PDF file from `makePdfDialog`'s dialog. A file `refused` turns down is asked for
// again, as in every save dialog. False when the user cancels.
bool choosePrinterOrPdfFile(QPrinter& printer, QWidget* parent, bool printers, const PdfFileDialogMaker& makePdfDialog,
                            const RefusedName& refused = {});

}  // namespace platform
