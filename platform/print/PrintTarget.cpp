/*
 * Lets the user choose where a print goes and sets the printer accordingly: a PDF file when the
 * caller passes that there are no printers, otherwise whatever Qt's print dialog offers.
 */
#include "print/PrintTarget.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include "dialogs/FileDialogs.h"
#include "print/PrintFileCheck.h"

namespace platform {

bool printersInstalled() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

std::unique_ptr<QFileDialog> makePrintToPdfDialog(QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent);
  setUpSaveDialog(*dialog, {QString(), "PDF Files (*.pdf)|*.pdf||", QStringLiteral("pdf"), QStringLiteral("Print to PDF File")});
  return dialog;
}

bool choosePrinterOrPdfFile(QPrinter& printer, QWidget* parent, bool printers, const PdfFileDialogMaker& makePdfDialog,
                            const RefusedName& refused) {
  if (!printers) {
    const std::unique_ptr<QFileDialog> dialog = makePdfDialog(parent);
    // A cancelled dialog returns before the printer is touched, so its format and file name stay
    // as they were.
    if (!runSaveDialog(*dialog, refused)) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // value(0) gives an empty name for an empty list, where indexing would be out of range.
    printer.setOutputFileName(dialog->selectedFiles().value(0));
    return true;
  }
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  // This has to come before exec, since it changes what the dialog's OK does.
  checkPrintFileAsEverySave(dialog, refused);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace platform
