#pragma once
// Print, Page Setup and Print Preview of the current project's log, through one printer
// kept for the program's life; page set-up runs before the first print or preview.
#include <QString>
#include <functional>
#include <memory>

#include "LogDocument.h"

class QPrinter;
class QWidget;

namespace gradwin {

class LogPrintCommands {
 public:
  // `printFontSize` in points, as the settings give it.
  LogPrintCommands(LogPrompts& prompts, std::function<int()> printFontSize);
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

  LogPrompts& prompts_;
  std::function<int()> printFontSize_;
  std::unique_ptr<QPrinter> printer_;
  bool pageSetupDone_ = false;
};

}  // namespace gradwin
