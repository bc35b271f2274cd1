// Renders the log window, its Find and Replace dialog and the print preview of a long log
// into the folder given as the only argument (scripts/screenshots.sh).
#include <QApplication>
#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QScrollBar>

#include "log/LogPreviewWindow.h"
#include "log/LogPrintout.h"
#include "log/LogSearchDialog.h"
#include "log/LogView.h"
#include "testing/Screenshots.h"
#include "text/TextLetters.h"

namespace {

// Answers No to every box and gives no file name, so that the run never waits for a user.
class SilentPrompts : public gradwin::LogPrompts {
 public:
  gradwin::LogAnswer show(const gradwin::LogBox&) override { return gradwin::LogAnswer::No; }
  std::optional<std::string> saveFileName(const gradwin::LogSaveRequest&) override { return std::nullopt; }
};

std::string sampleReport() {
  std::string report = "Running GRADIX:\n\n     *** Unimodal model ***\n";
  // A ranked table whose names begin with letters of other scripts, right to left ones among them.
  report += "\n CFit: Cumulative fit per species as fraction of variance of species\n\n";
  const char* names[] = {"Poa", "\u0915\u094dab", "\u0e44\u0e1cab", "\u0ba4\u0baeab", "\u05d0\u05dc\u05d5\u05df",
                         "\u0645\u06cc\u200ca", "\u0645\u064f\u062d\u0645", "\u0e25\u0e33", "\u0e84\u0eb3", "\uac01",
                         "\u845b\U000E0100", "\u8349\u5730"};
  int row = 0;
  for (const std::string name : names) {
    ++row;
    // Rows 1 to 9 get one space more than rows 10 to 12, which keeps the names in one column.
    std::string line = "  " + std::string(row < 10 ? 2 : 1, ' ') + std::to_string(row) + " " + name;
    // The padding counts text columns, not bytes: "Poa" gets 7 spaces. A name must not be wider
    // than 10 columns, or the count would fall below zero.
    line += std::string(10 - platform::textColumns(name), ' ');
    for (const char* number : {"   0.1234", "   0.2571", "   0.3046", "  12.8500"}) line += number;
    report += line + "\n";
  }
  report += "\n";
  // The eigenvalues run 0.515, 0.418, 0.321 and 0.224, three digits each, so the columns line up
  // without padding.
  for (int axis = 1; axis <= 4; ++axis)
    report += " Axis " + std::to_string(axis) + "   eigenvalue  0." + std::to_string(612 - 97 * axis) +
              "   cumulative percentage variance " + std::to_string(18 * axis) + ".4\n";
  report += "\n";
  // Enough rows to run past the window's height and over several printed pages; i * 37 % 100
  // varies the scores, 37, 74, 11 and so on, the same in each run.
  for (int i = 1; i <= 160; ++i)
    report += "  N " + std::to_string(i) + "  sample " + std::to_string(i) + "   score  " +
              std::to_string(i * 37 % 100) + ".25   weight  1.00\n";
  return report;
}


}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  SilentPrompts prompts;
  // The fixed clock keeps the time stamps from changing between runs. The view refers to the log,
  // so the log is declared first and destroyed last.
  gradwin::LogDocument log(prompts, [] { return std::time_t{1015842137}; }, gradwin::LogOptions{});
  gradwin::LogView view(log, 16);
  log.start();
  log.logMessage("Settings changed\n");
  log.logMessage("Running GRADIX:\n");
  log.appendEngineOutput(sampleReport());
  log.logMessage("GRADIX call succeeded\n");
  view.resize(760, 420);
  view.setWindowTitle("valley.con:2");
  view.show();
  QApplication::processEvents();
  // Back to the top, wherever the appends left the view, once the pending show and layout events
  // have run.
  view.verticalScrollBar()->setValue(0);
  platformtest::saveWindow(view, folder, "gradwin_log_view", false);

  gradwin::LogSearchDialog search(nullptr);
  search.setReplacing(true);
  search.adjustSize();
  platformtest::saveWindow(search, folder, "gradwin_log_replace");

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(54, 54, 54, 54)));
  for (bool two : {false, true}) {
    // Each round needs a printout of its own, measured before it is moved into the preview.
    gradwin::LogPrintout printout("Print Preview", log.text(), 10, 1015842137);
    printout.measure(printer);
    gradwin::LogPreviewWindow preview("Gradix for Windows - valley.con", std::move(printout), [](QWidget&) {});
    preview.resize(two ? 1100 : 800, 900);
    if (two) {
      // Going on before pairing makes the pair start at page 2 when the log has a third page.
      preview.nextPage();
      preview.twoPages();
    }
    platformtest::saveWindow(preview, folder, two ? "gradwin_log_preview_two" : "gradwin_log_preview", false);
  }
  return 0;
}
