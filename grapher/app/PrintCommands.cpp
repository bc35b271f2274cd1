// Print and Print Preview of the active graph: its page at its true size, whatever the view's
// zoom, starting from the graph's own page; the page the printer ends with becomes the graph's.
#include <QFileDialog>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "FileDialogs.h"
#include "app/GraphWindow.h"
#include "app/MainWindow.h"
#include "app/QtShell.h"
#include "app/SaveAsDialog.h"
#include "app/views/DocumentViews.h"
#include "app/views/GraphPrinting.h"
#include "project/CommandIds.h"

namespace gradplot {
namespace cmd = grapher::cmd;

void MainWindow::buildPrintCommands(QMenu* file) {
  addCommand(file, cmd::kPrint, QStringLiteral("&Print...\tCtrl+P"), QKeySequence(Qt::CTRL | Qt::Key_P),
             [this] { printWithDialog(); });
  addCommand(file, cmd::kPrintPreview, QStringLiteral("Print Pre&view"), {}, [this] { previewActiveGraph(); });
  updatePrintCommands();
}

void MainWindow::updatePrintCommands() {
  for (int id : {cmd::kPrint, cmd::kPrintPreview}) action(id)->setEnabled(activeGraphWindow() != nullptr);
}

void MainWindow::printWithDialog() {
  GraphWindow* window = activeGraphWindow();
  if (!window) return;
  QPrinter printer(QPrinter::HighResolution);
  PreparePrinter(window->document(), printer);
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    // Without a printer the page goes to a PDF file.
    const QString path = ChosenSavePath(*MakePrintToPdfDialog(this));
    if (path.isEmpty()) return;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
  } else {
    // One page: neither page numbers nor a selection to choose.
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, 1);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted) return;
    // The print dialog's own file question names a link, never the file it replaces.
    if (!printer.outputFileName().isEmpty() &&
        !platform::consentToSave(this, QStringLiteral("Print to File"), printer.outputFileName()))
      return;
  }
  printActiveGraph(printer);
}

bool MainWindow::printActiveGraph(QPrinter& printer) {
  GraphWindow* window = activeGraphWindow();
  if (!window) return false;
  graph::GraphDoc& doc = window->document();
  const platform::Outcome printed = PrintGraph(doc, printer);
  TakePageFromPrinter(doc, printer);
  UpdateAllViews(doc);
  if (printed) return true;
  shell_->Show(PrintFailureText(printer, printed), grapher::UserMessages::Icon::Exclamation, 0);
  return false;
}

void MainWindow::previewActiveGraph() {
  GraphWindow* window = activeGraphWindow();
  if (!window) return;
  PreviewGraph(window->document(), this, [this](const std::string& failure) {
    shell_->Show(failure, grapher::UserMessages::Icon::Exclamation, 0);
  });
  UpdateAllViews(window->document());
}

}  // namespace gradplot
