/*
 * Paints pages on a printer, sending PDF files through printPdfFile and everything else straight
 * to the printer. For a PDF, printPages points the printer at the path it is handed, paints there
 * and sets the chosen name back afterwards.
 */
#include "print/PrinterOutput.h"

#include <QPainter>
#include <QPrinter>
#include <QString>

#include "dialogs/DisplayText.h"
#include "files/FailureText.h"
#include "print/PrintedFile.h"

namespace platform {
namespace {

// The pages through the printer as it is set up (to its own output file, if any).
Outcome paintOnPrinter(QPrinter& printer, const PagePainter& paint) {
  const bool toFile = !printer.outputFileName().isEmpty();
  QPainter painter;
  if (!painter.begin(&printer))
    return Outcome::failure(toFile ? printFileOpenReason(pathOf(printer.outputFileName())) : "the printer cannot be opened");
  const Outcome painted = paint(painter);
  // end() runs whatever paint returned, finishing the output before printPdfFile looks for the
  // trailer; a failure from paint keeps its own reason.
  if (!painter.end() && painted) return Outcome::failure("the page could not be finished");
  return painted;
}

}  // namespace

Outcome printPages(QPrinter& printer, const PagePainter& paint) {
  const QString chosen = printer.outputFileName();
  if (chosen.isEmpty() || printer.outputFormat() != QPrinter::PdfFormat) return paintOnPrinter(printer, paint);
  const Outcome printed = printPdfFile(pathOf(chosen), [&](const std::string& written) {
    printer.setOutputFileName(displayPath(written));
    return paintOnPrinter(printer, paint);
  });
  // Set back after a failure too, so printFailureText names the chosen file and not the temporary
  // one.
  printer.setOutputFileName(chosen);
  return printed;
}

std::string printFailureText(const QPrinter& printer, const Outcome& result) {
  const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
  return cannotText("print to", pathOf(target), result.reason());
}

}  // namespace platform
