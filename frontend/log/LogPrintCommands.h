#pragma once
// Print, Page Setup and Print Preview of the current project's log, with the choices of one
// printer kept until the system's default printer changes (each print runs on a fresh printer
// that takes them); page set-up runs before the first print or preview on each printer. Print asks where the log goes as gradplot's print does: a printer
// or a file checked as every save's, or a PDF file where no printer is installed.
#include <QString>
#include <functional>
#include <memory>

#include "log/LogDocument.h"

class QPrinter;
class QWidget;

namespace gradwin {

class LogPrintCommands {
 public:
  // `printFontSize` in points, as the settings give it; `defaultPrinter` names the system's
  // default printer and `printersInstalled` tells whether it has any (empty: the system's own
  // answers).
  LogPrintCommands(LogPrompts& prompts, std::function<int()> printFontSize,
                   std::function<QString()> defaultPrinter = {}, std::function<bool()> printersInstalled = {});
  ~LogPrintCommands();

  // The enabler of the three commands (besides an active project window).
  bool printerReady();
  bool pageSetupDone() const { return pageSetupDone_; }

  // `log` is null when the current project has none; `title` empty gives "Gradix Log".
  void print(QWidget* owner, const LogDocument* log, const QString& title);
  void pageSetup(QWidget* owner);
  void preview(QWidget& mainWindow, const LogDocument* log, const QString& title);

  QPrinter& printer();

 private:
  void pageSetupOnce(QWidget* owner);
  void followDefaultPrinter();

  LogPrompts& prompts_;
  std::function<int()> printFontSize_;
  std::function<QString()> defaultPrinter_;
  std::function<bool()> printersInstalled_;
  std::unique_ptr<QPrinter> printer_;
  QString defaultAtCreation_;
  bool pageSetupDone_ = false;
};

}  // namespace gradwin
