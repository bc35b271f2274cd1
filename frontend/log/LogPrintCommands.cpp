#include "LogPrintCommands.h"

#include <QAbstractPrintDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include "LogPreviewWindow.h"
#include "LogPrintout.h"

namespace gradwin {
namespace {

constexpr int kHelpNothingToPrint = 3007;
constexpr int kHelpNothingToPreview = 3008;

QString titleOr(const QString& title) { return title.isEmpty() ? QStringLiteral("Gradix Log") : title; }

}  // namespace

LogPrintCommands::LogPrintCommands(LogPrompts& prompts, std::function<int()> printFontSize,
                                   std::function<QString()> defaultPrinter)
    : prompts_(prompts),
      printFontSize_(std::move(printFontSize)),
      defaultPrinter_(defaultPrinter ? std::move(defaultPrinter) : [] { return QPrinterInfo::defaultPrinterName(); }) {}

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

// The dialog starts from the printer's margins, which are the ones chosen last.
void LogPrintCommands::pageSetup(QWidget* owner) {
  QPageSetupDialog dialog(&printer(), owner);
  dialog.exec();
  pageSetupDone_ = true;
}

void LogPrintCommands::print(QWidget* owner, const LogDocument* log, const QString& title) {
  pageSetupOnce(owner);
  if (!log) {
    prompts_.show({"Nothing to print", LogButtons::Ok, LogIcon::Exclamation, 0x1201, kHelpNothingToPrint});
    return;
  }
  QPrintDialog dialog(&printer(), owner);
  dialog.setOptions(dialog.options() & ~(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintSelection));
  if (dialog.exec() != QDialog::Accepted) return;
  LogPrintout printout(titleOr(title), log->text(), printFontSize_(), std::time(nullptr));
  if (!printout.print(printer()))
    prompts_.show({"'" + titleOr(title).toStdString() + "' not printed. Error encountered during print.",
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
                          [this, &mainWindow, log, title] { print(&mainWindow, log, title); });
  window.runInPlaceOf(mainWindow);
}

}  // namespace gradwin
