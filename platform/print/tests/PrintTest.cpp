// Printing as the desktop programs share it: where a print goes (a PDF file without printers,
// the print dialog with them, its file checked as every save's) and printing pages through the
// printer, a PDF file replacing the chosen one only when whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "testing/FileSizeLimit.h"
#include "print/PrinterOutput.h"
#include "print/PrintFileCheck.h"
#include "print/PrintTarget.h"
#include "testing/SaveDialogAnswers.h"
#include "testing/SaveTraps.h"
#include "testing/TempFolder.h"
#include "testing/SystemText.h"

namespace {

namespace fs = std::filesystem;

QString qPath(const fs::path& path) { return QString::fromStdString(path.string()); }

// A received folder and a home beside it, with the traps for an output `name` laid in them.
struct ReceivedFolder {
  explicit ReceivedFolder(const std::string& name)
      : received(testfolder::own() / "received"), home(testfolder::own() / "home") {
    fs::create_directories(received);
    fs::create_directories(home);
    traps = platformtest::saveTraps(received, home, name);
    platformtest::layTraps(traps);
    before = platformtest::filesBelow({received, home});
  }
  bool unchanged() const { return platformtest::filesBelow({received, home}) == before; }

  fs::path received, home;
  std::vector<platformtest::SaveTrap> traps;
  std::map<std::string, std::string> before;
};

// Two pages, each with a line of text.
platform::Outcome paintTwoPages(QPrinter& printer, QPainter& painter) {
  painter.drawText(100, 100, QStringLiteral("first page"));
  if (!printer.newPage()) return platform::Outcome::failure("no second page");
  painter.drawText(100, 100, QStringLiteral("second page"));
  return platform::Outcome::success();
}

TEST(PrinterOutput, PagesGoToAPdfThatReplacesTheChosenFileOnlyWhenWhole) {
  const fs::path folder = testfolder::own();
  const std::string earlier = "%PDF-1.4 earlier\n" + std::string(6000, 'x') + "\n%%EOF\n";
  testfolder::write(folder / "log.pdf", earlier);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(qPath(folder / "log.pdf"));
  const auto pages = [&printer](QPainter& painter) { return paintTwoPages(printer, painter); };
  {
    const platformtest::FileSizeLimit small(600);
    const platform::Outcome cut = platform::printPages(printer, pages);
    ASSERT_FALSE(cut);
    EXPECT_EQ(platform::printFailureText(printer, cut),
              "Cannot print to " + (folder / "log.pdf").string() + ": the file was not written whole");
  }
  const platform::Outcome refused = platform::printPages(printer, [](QPainter&) {
    return platform::Outcome::failure("a new page could not be started");
  });
  EXPECT_EQ(refused.reason(), "a new page could not be started");
  EXPECT_EQ(testfolder::read(folder / "log.pdf"), earlier);
  EXPECT_EQ(printer.outputFileName(), qPath(folder / "log.pdf"));

  const platform::Outcome printed = platform::printPages(printer, pages);
  ASSERT_TRUE(printed) << printed.reason();
  const std::string pdf = testfolder::read(folder / "log.pdf");
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  std::size_t pageCount = 0;
  for (std::size_t at = 0; (at = pdf.find("/Type /Page\n", at)) != std::string::npos; ++at) ++pageCount;
  EXPECT_EQ(pageCount, 2u);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

  printer.setOutputFileName(qPath(folder / "missing" / "log.pdf"));
  const platform::Outcome unopened = platform::printPages(printer, pages);
  EXPECT_EQ(platform::printFailureText(printer, unopened), "Cannot print to " + (folder / "missing" / "log.pdf").string() +
                                                               ": cannot create a temporary file beside it: " + testfolder::systemText(ENOENT));
}

// Without printers the program's own PDF dialog asks for the file, checked as every save's; the
// printer then prints to that PDF file, and nothing is written before the pages are printed.
TEST(PrintTarget, WithoutPrintersAPdfFileIsChosenAsEverySavesFile) {
  const ReceivedFolder folder("log.pdf");
  QStringList titles;
  const platform::PdfFileDialogMaker maker = [&titles](QWidget* parent) {
    std::unique_ptr<QFileDialog> dialog = platform::makePrintToPdfDialog(parent);
    titles << dialog->windowTitle();
    return dialog;
  };
  QPrinter printer;
  for (const platformtest::SaveTrap& trap : folder.traps) {
    SCOPED_TRACE(trap.what);
    platformtest::SaveDialogAnswers answers(qPath(trap.chosen));
    EXPECT_FALSE(platform::choosePrinterOrPdfFile(printer, nullptr, false, maker));
    EXPECT_TRUE(platformtest::refusedOrAskedNaming(trap, answers.texts));
  }
  EXPECT_TRUE(folder.unchanged());

  platformtest::SaveDialogAnswers answers(qPath(folder.received / "new.pdf"));
  ASSERT_TRUE(platform::choosePrinterOrPdfFile(printer, nullptr, false, maker));
  EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(printer.outputFileName(), qPath(folder.received / "new.pdf"));
  EXPECT_FALSE(fs::exists(folder.received / "new.pdf"));
  EXPECT_EQ(titles.value(0), QStringLiteral("Print to PDF File"));
}

// With printers the print dialog asks, for the whole document, with the file check in place.
TEST(PrintTarget, WithPrintersThePrintDialogAsksForTheWholeDocument) {
  QPrinter printer;
  bool wholeDocument = false, asked = false;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QPrintDialog*>(w); dialog && dialog->isVisible()) {
        asked = true;
        wholeDocument = !dialog->testOption(QAbstractPrintDialog::PrintPageRange) &&
                        !dialog->testOption(QAbstractPrintDialog::PrintSelection) &&
                        !dialog->testOption(QAbstractPrintDialog::PrintCurrentPage);
        dialog->reject();
      }
  });
  answer.start(20);
  int made = 0;
  EXPECT_FALSE(platform::choosePrinterOrPdfFile(printer, nullptr, true, [&made](QWidget* parent) {
    ++made;
    return platform::makePrintToPdfDialog(parent);
  }));
  EXPECT_TRUE(asked);
  EXPECT_TRUE(wholeDocument);
  EXPECT_EQ(made, 0);
}

// The toolkit's print dialog printing to a file, as it is shown where printers are installed: its
// OK checks the file by the rule of every save, and leaves the dialog open on a refusal or a No.
TEST(PrintTarget, ThePrintDialogsFileIsCheckedAsEverySave) {
  const ReceivedFolder folder("print.pdf");
  QPrinter printer;
  QPrintDialog dialog(&printer);
  platform::checkPrintFileAsEverySave(dialog);
  dialog.show();
  auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
  ASSERT_NE(printers, nullptr);
  printers->setCurrentIndex(printers->count() - 1);  // the file, after any printer
  auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  ASSERT_TRUE(file && file->isEnabled());
  QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  for (const platformtest::SaveTrap& trap : folder.traps) {
    SCOPED_TRACE(trap.what);
    file->setText(qPath(trap.chosen));
    platformtest::SaveDialogAnswers answers({});
    ok->click();
    EXPECT_TRUE(platformtest::refusedOrAskedNaming(trap, answers.texts));
    EXPECT_TRUE(dialog.isVisible());
  }
  EXPECT_TRUE(folder.unchanged());

  const fs::path chosen = folder.received / "new.pdf";
  file->setText(qPath(chosen));
  ok->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(printer.outputFileName().toStdString(), chosen.string());
  EXPECT_FALSE(fs::exists(chosen)) << "nothing is written before the page is printed";
}

// A name the program refuses (a file of an open project) is turned down before anything asks
// about replacing it, in the PDF dialog (which comes back) and in the print dialog (which stays
// open), even where the file exists.
TEST(PrintTarget, ANameTheProgramRefusesIsAskedForAgainBeforeAnyQuestion) {
  const ReceivedFolder folder("kept.pdf");
  const fs::path kept = folder.received / "valley.sol";
  testfolder::write(kept, "results\n");
  QStringList refused;
  const platform::RefusedName refuses = [&](const QString& path) {
    refused << path;
    return path == qPath(kept);
  };
  QPrinter printer;
  {
    platformtest::SaveDialogAnswers answers(qPath(kept));
    EXPECT_FALSE(platform::choosePrinterOrPdfFile(printer, nullptr, false, platform::makePrintToPdfDialog, refuses));
    EXPECT_EQ(answers.dialogsShown, 2);
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join('|').toStdString();
  }
  QPrintDialog dialog(&printer);
  platform::checkPrintFileAsEverySave(dialog, refuses);
  dialog.show();
  auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
  ASSERT_NE(printers, nullptr);
  printers->setCurrentIndex(printers->count() - 1);  // the file, after any printer
  auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  ASSERT_TRUE(file && file->isEnabled());
  file->setText(qPath(kept));
  platformtest::SaveDialogAnswers answers({});
  dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join('|').toStdString();
  EXPECT_EQ(refused, (QStringList{qPath(kept), qPath(kept)}));
  EXPECT_EQ(testfolder::read(kept), "results\n");
  dialog.reject();
}

}  // namespace
