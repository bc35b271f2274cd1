#include "log/LogPrintCommands.h"

#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include "dialogs/DisplayText.h"
#include "log/LogPreviewWindow.h"
#include "log/LogPrintout.h"
#include "print/PrinterOutput.h"
#include "print/PrintTarget.h"

namespace gradwin {
namespace {

constexpr int kHelpNothingToPrint = 3007;
constexpr int kHelpNothingToPreview = 3008;

QString titleOr(const QString& title) { return title.isEmpty() ? QStringLiteral("Gradix Log") : title; }

// What a user chose for a printer (which printer or file, the page, the copies), carried from
// one printer to another; where it prints goes first, as naming a printer resets the rest.
void carryChoices(const QPrinter& from, QPrinter& to) {
  if (from.outputFormat() == QPrinter::NativeFormat)
    to.setPrinterName(from.printerName());
  else
    to.setOutputFormat(QPrinter::PdfFormat);
  if (!from.outputFileName().isEmpty()) to.setOutputFileName(from.outputFileName());
  to.setPageLayout(from.pageLayout());
  to.setCopyCount(from.copyCount());
  to.setCollateCopies(from.collateCopies());
  to.setColorMode(from.colorMode());
  to.setDuplex(from.duplex());
  to.setPageOrder(from.pageOrder());
}

}  // namespace

LogPrintCommands::LogPrintCommands(LogPrompts& prompts, std::function<int()> printFontSize,
                                   std::function<QString()> defaultPrinter, std::function<bool()> printersInstalled)
    : prompts_(prompts),
      printFontSize_(std::move(printFontSize)),
      defaultPrinter_(defaultPrinter ? std::move(defaultPrinter) : [] { return QPrinterInfo::defaultPrinterName(); }),
      printersInstalled_(printersInstalled ? std::move(printersInstalled) : platform::printersInstalled) {}

LogPrintCommands::~LogPrintCommands() = default;

// The system gives no notice when its default printer changes, so each print command and
// enabler looks: a printer made for the old default is dropped with its page set-up, and the
// next command makes one for the new default.
void LogPrintCommands::followDefaultPrinter() {
  if (!printer_ || defaultPrinter_() == defaultAtCreation_) return;
  printer_.reset();
  pageSetupDone_ = false;
}

QPrinter& LogPrintCommands::printer() {
  followDefaultPrinter();
  if (!printer_) {
    defaultAtCreation_ = defaultPrinter_();
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  }
  return *printer_;
}

bool LogPrintCommands::printerReady() { return printer().isValid(); }

void LogPrintCommands::pageSetupOnce(QWidget* owner) {
  followDefaultPrinter();
  if (!pageSetupDone_) pageSetup(owner);
}

// The dialog starts from the printer's margins, which are the ones chosen last. Without a
// printer there is none to set up: the log prints to PDF files on the default page.
void LogPrintCommands::pageSetup(QWidget* owner) {
  if (printersInstalled_()) {
    QPageSetupDialog dialog(&printer(), owner);
    dialog.exec();
  } else {
    prompts_.show({platform::kNoPrinterInstalled, LogButtons::Ok, LogIcon::Information, 0, 0});
  }
  pageSetupDone_ = true;
}

void LogPrintCommands::print(QWidget* owner, const LogDocument* log, const QString& title) {
  pageSetupOnce(owner);
  if (!log) {
    prompts_.show({"Nothing to print", LogButtons::Ok, LogIcon::Exclamation, 0x1201, kHelpNothingToPrint});
    return;
  }
  // A printer that failed part-way (a full disk) writes nothing more: each print starts from a
  // fresh one with the choices of the last, and leaves its own choices for the next.
  QPrinter target(QPrinter::HighResolution);
  carryChoices(printer(), target);
  // A file printed to is a save of the log: the log's refusals hold for it.
  const auto refused = [this, log](const QString& path) {
    const std::string refusal = log->saveRefusalOf(platform::pathOf(path));
    if (!refusal.empty()) prompts_.show({refusal, LogButtons::Ok, LogIcon::Exclamation, 0, 0});
    return !refusal.empty();
  };
  if (!platform::choosePrinterOrPdfFile(target, owner, printersInstalled_(), platform::makePrintToPdfDialog, refused))
    return;
  carryChoices(target, printer());
  LogPrintout printout(titleOr(title), log->text(), printFontSize_(), std::time(nullptr));
  if (const platform::Outcome printed = printout.print(target); !printed)
    prompts_.show({"'" + titleOr(title).toStdString() + "' not printed. Error encountered during print.\r\n" +
                       platform::printFailureText(target, printed),
                   LogButtons::Ok, LogIcon::Exclamation, 0, 0});
}

void LogPrintCommands::preview(QWidget& mainWindow, const LogDocument* log, const QString& title) {
  pageSetupOnce(&mainWindow);
  if (!log) {
    prompts_.show({"Nothing to print", LogButtons::Ok, LogIcon::Exclamation, 0x1202, kHelpNothingToPreview});
    return;
  }
  LogPrintout printout(QStringLiteral("Print Preview"), log->text(), printFontSize_(), std::time(nullptr));
  printout.measure(printer());
  LogPreviewWindow window(mainWindow.windowTitle(), std::move(printout),
                          [this, log, title](QWidget& owner) { print(&owner, log, title); });
  window.runInPlaceOf(mainWindow);
}

}  // namespace gradwin
