// Print and Print Preview of the active graph: its page at its true size, whatever the view's
// zoom, starting from the graph's own page; the page the printer ends with becomes the graph's.
#include <QFileDialog>
#include <QMenu>
#include <QPrinter>

#include "app/GraphWindow.h"
#include "app/MainWindow.h"
#include "app/QtShell.h"
#include "app/SaveAsDialog.h"
#include "app/views/DocumentViews.h"
#include "app/views/GraphPrinting.h"
#include "dialogs/DisplayText.h"
#include "project/CommandIds.h"
#include "print/PrinterOutput.h"
#include "print/PrintTarget.h"

namespace gradplot {
namespace cmd = grapher::cmd;

// Without a printer the page goes to a PDF file; with one, the print dialog offers the printers
// and a PDF file (one page: no page numbers to choose). The file is a save of the program's.
bool MainWindow::choosePrinterOrPdfFile(QPrinter& printer, QWidget* parent) {
  return platform::choosePrinterOrPdfFile(printer, parent, platform::printersInstalled(), MakePrintToPdfDialog,
                                          [this](const QString& name) { return refusesSaveName(platform::pathOf(name)); });
}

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
  if (choosePrinterOrPdfFile(printer, this)) printActiveGraph(printer);
}

bool MainWindow::printActiveGraph(QPrinter& printer) {
  GraphWindow* window = activeGraphWindow();
  if (!window) return false;
  graph::GraphDoc& doc = window->document();
  const platform::Outcome printed = PrintGraph(doc, printer);
  TakePageFromPrinter(doc, printer);
  UpdateAllViews(doc);
  if (printed) return true;
  shell_->Show(platform::printFailureText(printer, printed), grapher::UserMessages::Icon::Exclamation, 0);
  return false;
}

void MainWindow::previewActiveGraph() {
  GraphWindow* window = activeGraphWindow();
  if (!window) return;
  PreviewGraph(window->document(), this,
               [this](QPrinter& printer, QWidget* parent) { return choosePrinterOrPdfFile(printer, parent); },
               [this](const std::string& failure) {
    shell_->Show(failure, grapher::UserMessages::Icon::Exclamation, 0);
  });
  UpdateAllViews(window->document());
}

}  // namespace gradplot
