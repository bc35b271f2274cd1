#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QTimer>
#include <cstdio>

#include "LogPreviewWindow.h"
#include "LogPrintout.h"
#include "TempFolder.h"

namespace gradwin {
namespace {

std::string pdfText(const QString& pdf) {
  const std::string command = "pdftotext -layout '" + pdf.toStdString() + "' -";
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    pclose(pipe);
  }
  return text;
}

std::string numberedLog(int lines, std::size_t width = 20) {
  std::string text;
  for (int i = 1; i <= lines; ++i) {
    std::string line = "line " + std::to_string(i) + " ";
    if (line.size() < width) line.resize(width, '.');
    text += line + (i < lines ? "\r\n" : "");
  }
  return text;
}

class LogPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(300);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(54, 54, 54, 54)));
  }

  int linesPerPage() {
    LogPrintout probe("Probe", "x", 10, 0);
    probe.measure(printer);
    return probe.layout().linesPerPage;
  }

  QDir folder = testfolder::makeQDir();
  QPrinter printer{QPrinter::HighResolution};
};

TEST_F(LogPrintTest, APdfHasThePagesHeaderAndFootersOfTheLog) {
  const int L = linesPerPage();
  ASSERT_GT(L, 10);
  // A line far wider than the frame is clipped and the page goes on with the next lines.
  const std::string log = numberedLog(L + 1) + "\r\n" + std::string(700, 'w') + "\r\nafter the wide line";
  printer.setOutputFileName(folder.filePath("log.pdf"));
  LogPrintout printout("valley.con", log, 10, 0);
  ASSERT_TRUE(printout.print(printer));
  EXPECT_EQ(printout.pageCount(), 2);

  const std::string text = pdfText(folder.filePath("log.pdf"));
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2);
  EXPECT_NE(text.find("valley.con : "), std::string::npos);
  EXPECT_NE(text.find("Page 1 of 2"), std::string::npos);
  EXPECT_NE(text.find("Page 2 of 2"), std::string::npos);
  EXPECT_NE(text.find("line " + std::to_string(L) + " "), std::string::npos);
  EXPECT_NE(text.find("after the wide line"), std::string::npos);
  const auto secondPage = text.find('\f');
  EXPECT_GT(text.find("line " + std::to_string(L + 1) + " "), secondPage);
}

TEST_F(LogPrintTest, AnEmptyLogPrintsOnePage) {
  printer.setOutputFileName(folder.filePath("empty.pdf"));
  LogPrintout printout("Gradix Log", "", 10, 0);
  ASSERT_TRUE(printout.print(printer));
  const std::string text = pdfText(folder.filePath("empty.pdf"));
  EXPECT_NE(text.find("Page 1 of 1"), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1);
}

TEST_F(LogPrintTest, PreviewButtonsFollowThePages) {
  const int L = linesPerPage();
  LogPrintout printout("Print Preview", numberedLog(3 * L), 10, 0);
  printout.measure(printer);
  int printed = 0;
  LogPreviewWindow preview("gradwin", std::move(printout), [&] { ++printed; });
  preview.resize(800, 600);
  preview.show();
  QApplication::processEvents();
  EXPECT_EQ(preview.pages().pageText(), "Page 1");
  preview.nextPage();
  preview.nextPage();
  preview.twoPages();
  EXPECT_EQ(preview.pages().pageText(), "Page 2 - 3");
  preview.onePage();
  preview.previousPage();
  EXPECT_EQ(preview.pages().pageText(), "Page 1");

  printer.setPageOrientation(QPageLayout::Landscape);
  LogPrintout wide("Print Preview", "x", 10, 0);
  wide.measure(printer);
  LogPreviewWindow landscape("gradwin", std::move(wide), [] {});
  EXPECT_FALSE(landscape.pages().canShowTwo());
}

TEST_F(LogPrintTest, PreviewHidesTheMainWindowUntilDone) {
  QWidget mainWindow;
  mainWindow.setGeometry(50, 60, 640, 480);
  mainWindow.show();
  LogPrintout printout("Print Preview", numberedLog(5), 10, 0);
  printout.measure(printer);
  LogPreviewWindow preview("gradwin", std::move(printout), [] {});
  bool hiddenMeanwhile = false;
  QTimer::singleShot(50, [&] {
    hiddenMeanwhile = !mainWindow.isVisible() && preview.isVisible();
    preview.done();
  });
  preview.runInPlaceOf(mainWindow);
  EXPECT_TRUE(hiddenMeanwhile);
  EXPECT_TRUE(mainWindow.isVisible());
  EXPECT_FALSE(preview.isVisible());
}

}  // namespace
}  // namespace gradwin

#include <QDialog>

#include "LogPrintCommands.h"
#include "RecordingPrompts.h"

namespace gradwin {
namespace {

TEST(LogPrintCommandsTest, PageSetupRunsOnceAndNothingToPrintIsNumbered) {
  test::RecordingPrompts prompts;
  LogPrintCommands commands(prompts, [] { return 9; });
  int dialogsClosed = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      ++dialogsClosed;
      dialog->reject();
    }
  });
  closer.start(20);
  QWidget mainWindow;
  commands.print(&mainWindow, nullptr, QString());
  EXPECT_TRUE(commands.pageSetupDone());
  EXPECT_EQ(dialogsClosed, 1);
  commands.preview(mainWindow, nullptr, QString());
  EXPECT_EQ(dialogsClosed, 1);
  ASSERT_EQ(prompts.boxes.size(), 2u);
  EXPECT_EQ(boxText(prompts.boxes[0]), "[1201]\r\nNothing to print");
  EXPECT_EQ(prompts.boxes[0].helpContext, 3007);
  EXPECT_EQ(boxText(prompts.boxes[1]), "[1202]\r\nNothing to print");
  EXPECT_EQ(prompts.boxes[1].helpContext, 3008);
}

// A new default printer replaces the printer made for the old one, and page set-up runs
// again before the next print.
TEST(LogPrintCommandsTest, ChangedDefaultPrinterStartsAFreshPrinter) {
  test::RecordingPrompts prompts;
  QString systemDefault = QStringLiteral("office");
  LogPrintCommands commands(prompts, [] { return 9; }, [&systemDefault] { return systemDefault; });
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
  closer.start(20);
  QWidget mainWindow;
  commands.print(&mainWindow, nullptr, QString());
  QPrinter* first = &commands.printer();
  first->setDocName(QStringLiteral("kept"));
  EXPECT_EQ(commands.printer().docName(), QStringLiteral("kept"));
  EXPECT_TRUE(commands.pageSetupDone());

  systemDefault = QStringLiteral("laboratory");
  EXPECT_TRUE(commands.printer().docName().isEmpty());
  EXPECT_FALSE(commands.pageSetupDone());
  commands.print(&mainWindow, nullptr, QString());
  EXPECT_TRUE(commands.pageSetupDone());
}

}  // namespace
}  // namespace gradwin
