#pragma once
// The printed form of a log: measured on a printer, then drawn page by page on the printer
// itself or, scaled, on a preview page.
#include <QFont>
#include <QString>
#include <ctime>
#include <string>
#include <vector>

#include "log/LogPagination.h"
#include "files/Outcome.h"

class QPainter;
class QPrinter;

namespace gradwin {

class LogPrintout {
 public:
  // `logText` is the log's whole text; `printFontSize` the body's size in points.
  LogPrintout(QString title, const std::string& logText, int printFontSize, std::time_t printTime);

  // Measures the pages on the printer; the printer prints the full page (the frame keeps
  // the margins).
  void measure(QPrinter& printer);

  const PageLayout& layout() const { return layout_; }
  int pageCount() const { return layout_.pageCount; }
  int pageWidth() const { return metrics_.pageWidth; }
  int pageHeight() const { return metrics_.pageHeight; }

  // Draws a page in printer units; pages outside 1 to pageCount draw nothing.
  void paintPage(QPainter& painter, int page) const;

  // Prints every page through the printer as it is set up, a PDF file as every save writes one
  // (PrinterOutput.h); a failure names its reason.
  platform::Outcome print(QPrinter& printer);

 private:
  QString title_;
  std::vector<std::string> lines_;
  int printFontSize_;
  std::time_t printTime_;
  QFont bodyFont_;
  QFont headerFont_;
  PageMetrics metrics_;
  PageLayout layout_;
};

}  // namespace gradwin
