// Print and Print Preview of the active graph: its page at its true size, whatever the view's
// zoom, starting from the graph's own page; the page the printer ends with becomes the graph's.
#include <QFileDialog>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "app/GraphWindow.h"
#include "app/MainWindow.h"
#include "app/QtShell.h"
#include "app/SaveAsDialog.h"
#include "app/views/DocumentViews.h"
#include "app/views/GraphPrinting.h"
#include "app/views/PrintFileCheck.h"
#include "project/CommandIds.h"

namespace gradplot {
namespace cmd = grapher::cmd;

namespace {

// Without a printer the page goes to a PDF file; with one, Qt's print dialog offers the printers
// and a PDF file. Either file's name is checked as every save's.
bool ChoosePrinterOrPdfFile(QPrinter& printer, QWidget* parent) {
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    const QString path = ChosenSavePath(*MakePrintToPdfDialog(parent));
    if (path.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return true;
  }
  // One page: neither page numbers nor a selection to choose.
  QPrintDialog dialog(&printer, parent);
  dialog.setMinMax(1, 1);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  CheckPrintFileAsEverySave(dialog);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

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
  if (ChoosePrinterOrPdfFile(printer, this)) printActiveGraph(printer);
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
  PreviewGraph(window->document(), this, ChoosePrinterOrPdfFile, [this](const std::string& failure) {
    shell_->Show(failure, grapher::UserMessages::Icon::Exclamation, 0);
  });
  UpdateAllViews(window->document());
}

}  // namespace gradplot
