#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "log/LogPreviewWindow.h"
#include "log/LogPrintout.h"
#include "testing/PropertyCases.h"
#include "testing/ScriptNames.h"
#include "testing/TempFolder.h"
#include "testing/ShellQuoted.h"
#include "text/TextLetters.h"

namespace gradwin {
namespace {

std::string pdfText(const QString& pdf, const std::string& options = "-layout") {
  const std::string command = "pdftotext " + options + " " + testfolder::shellQuoted(pdf.toStdString()) + " -";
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

// The body's first letters stand clear of the frame drawn along the left margin (54 points).
TEST_F(LogPrintTest, TheLinesStartInsideTheFrameNotOnIt) {
  printer.setOutputFileName(folder.filePath("inset.pdf"));
  LogPrintout printout("valley.con", "[Mon] Log file created", 10, 0);
  ASSERT_TRUE(printout.print(printer));
  // pdftotext -bbox lists each word with its left edge in points.
  const std::string boxes = pdfText(folder.filePath("inset.pdf"), "-bbox");
  const auto word = boxes.find(">[Mon]<");
  ASSERT_NE(word, std::string::npos) << boxes;
  const auto xMin = boxes.rfind("xMin=\"", word);
  ASSERT_NE(xMin, std::string::npos);
  EXPECT_GT(std::stod(boxes.substr(xMin + 6)), 54.0 + 3.0);
}

// The printed page holds each line's letters as written, an older file's Latin-1 line as
// Latin-1, and the title's letters beyond Latin-1.
TEST_F(LogPrintTest, APdfHoldsTheLettersOfEveryLine) {
  printer.setOutputFileName(folder.filePath("letters.pdf"));
  LogPrintout printout(QString::fromUtf8("\xc5\xbb\xc3\xb3\xc5\x82w.con"),
                       "\xc5\xbb\x61\x62\x61 \xce\xa3\xce\xbf \xd0\x96\xd0\xb0\r\nH\xf6he Fl\xe4\x63he\r\nCre\xcc\x81pide", 10, 0);
  ASSERT_TRUE(printout.print(printer));
  const QString text = QString::fromUtf8(pdfText(folder.filePath("letters.pdf"))).normalized(QString::NormalizationForm_C);
  for (const char* line : {"\xc5\xbb\xc3\xb3\xc5\x82w.con : ", "\xc5\xbb\x61\x62\x61 \xce\xa3\xce\xbf \xd0\x96\xd0\xb0",
                           "H\xc3\xb6he Fl\xc3\xa4\x63he", "Cr\xc3\xa9pide"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << " in " << text.toStdString();
}

// A ranked table whose names are written right to left beside others: on paper each row's name
// stands left of its numbers, the numbers in their order, each minus before its digits.
TEST_F(LogPrintTest, RowsOfRightToLeftNamesPrintTheirCellsAndSignsInOrder) {
  const std::vector<std::vector<std::string>> rows = {{"Poa", "-0.61", "0.381", "11"},
                                                      {"\xd9\x86\xd8\xae\xd9\x8a\xd9\x84", "-0.62", "-382", "12"},
                                                      {"\xd7\x90\xd7\x9c\xd7\x95\xd7\x9f", "0.13", "-1.53", "13"},
                                                      {"\xd9\x86\xd8\xae\xd9\x8a\xd9\x84 \xd7\x90", "-2.4", "-0.54", "14"}};
  std::string log;
  for (const auto& row : rows) {
    log += "  " + row[0];
    for (std::size_t c = 1; c < row.size(); ++c) log += "   " + row[c];
    log += "\r\n";
  }
  printer.setOutputFileName(folder.filePath("rows.pdf"));
  LogPrintout printout("valley.con", log, 10, 0);
  ASSERT_TRUE(printout.print(printer));
  // pdftotext -bbox lists each word with its box in points.
  struct Word {
    double x, y;
    std::string text;
  };
  std::vector<Word> words;
  const std::string boxes = pdfText(folder.filePath("rows.pdf"), "-bbox");
  const std::regex word(R"rx(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)rx");
  for (auto m = std::sregex_iterator(boxes.begin(), boxes.end(), word); m != std::sregex_iterator(); ++m)
    words.push_back({std::stod((*m)[1]), std::stod((*m)[2]), (*m)[3]});
  for (const auto& row : rows) {
    SCOPED_TRACE(row[0]);
    std::vector<const Word*> numbers;
    for (std::size_t c = 1; c < row.size(); ++c) {
      const auto found = std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == row[c]; });
      ASSERT_NE(found, words.end()) << row[c] << " as a word of " << boxes;
      numbers.push_back(&*found);
    }
    for (std::size_t c = 1; c < numbers.size(); ++c) {
      EXPECT_DOUBLE_EQ(numbers[c]->y, numbers[0]->y);
      EXPECT_GT(numbers[c]->x, numbers[c - 1]->x) << numbers[c]->text;
    }
    // The name stands in the row, its box from the top of its own face, which may be another.
    const bool nameFirst = std::any_of(words.begin(), words.end(), [&](const Word& w) {
      return std::abs(w.y - numbers[0]->y) < 4 && w.x < numbers[0]->x && w.text.find_first_of("0123456789") == std::string::npos;
    });
    EXPECT_TRUE(nameFirst) << "the name left of " << numbers[0]->text;
  }
}

// A table whose names are in scripts the table's font lacks (Devanagari and Thai with their
// vowel signs, Hebrew, Han), each padded to its cells: on paper every row's numbers stand in the
// columns of a Latin name's row.
TEST_F(LogPrintTest, RowsOfNamesInEveryScriptKeepTheirColumns) {
  const std::vector<std::string> names = {"Poa", "\xe0\xa4\x95\xe0\xa5\x81\xe0\xa4\xb8\xe0\xa5\x81\xe0\xa4\xae",
                                          "\xe0\xb8\xaa\xe0\xb8\xb1\xe0\xb8\x95\xe0\xb8\xa7\xe0\xb9\x8c",
                                          "\xd7\x90\xd7\x9c\xd7\x95\xd7\x9f", "\xe8\x8d\x89\xe5\x9c\xb0", "Cre\xcc\x81pide"};
  const std::vector<std::string> numbers = {"-0.612", "0.381", "11.5"};
  std::string log;
  for (const std::string& name : names) {
    log += "  " + name + std::string(10 - platform::textColumns(name), ' ');
    for (const std::string& number : numbers) log += std::string(9 - number.size(), ' ') + number;
    log += "\r\n";
  }
  printer.setOutputFileName(folder.filePath("columns.pdf"));
  LogPrintout printout("valley.con", log, 10, 0);
  ASSERT_TRUE(printout.print(printer));
  const std::string boxes = pdfText(folder.filePath("columns.pdf"), "-bbox");
  std::map<std::string, std::vector<double>> columns;  // each number's left edges, row by row
  const std::regex word(R"rx(<word xMin="([0-9.]+)" yMin="[0-9.]+"[^>]*>([^<]*)</word>)rx");
  for (auto m = std::sregex_iterator(boxes.begin(), boxes.end(), word); m != std::sregex_iterator(); ++m)
    columns[(*m)[2]].push_back(std::stod((*m)[1]));
  for (const std::string& number : numbers) {
    ASSERT_EQ(columns[number].size(), names.size()) << number << " in " << boxes;
    for (const double x : columns[number]) EXPECT_NEAR(x, columns[number].front(), 0.3) << number;
  }
}

// A ranked table of generated names in many scripts (Thai and Lao AM, Indic letters with their
// viramas and vowel signs, Khmer, Tibetan, Hangul as a syllable and as its letters, a letter
// with a variation selector, a flag, Hebrew, Arabic) and of every kind of letter (an override
// pasted with a name, an Arabic number sign with its digits, letters no face holds), each padded
// to its cells: on paper every row's number ends, and each of its numbers begins, where those of
// every other row do.
TEST_F(LogPrintTest, RankedRowsOfGeneratedNamesKeepTheirColumnsOnPaper) {
  std::mt19937 random(1443);
  std::vector<platformtest::RankedRow> rows;
  std::string log;
  for (const std::string name : {"a\u202eabc", "\u0600\u0661\u0662"}) rows.push_back(platformtest::rankedRow(rows.size() + 1, name));
  for (std::size_t k = 0; k < propertytest::propertyCases(45); ++k)
    rows.push_back(platformtest::rankedRow(rows.size() + 1, k % 3 == 2 ? platformtest::nameOfEveryKind(random) : platformtest::scriptName(random)));
  for (const platformtest::RankedRow& row : rows) log += row.text + "\r\n";
  printer.setOutputFileName(folder.filePath("ranked.pdf"));
  LogPrintout printout("valley.con", log, 10, 0);
  ASSERT_TRUE(printout.print(printer));
  const std::string boxes = pdfText(folder.filePath("ranked.pdf"), "-bbox");
  struct Word {
    double left, right, top;
    std::string text;
  };
  std::vector<std::vector<Word>> pages;
  const std::regex element(R"rx(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)"[^>]*>([^<]*)</word>)rx");
  for (auto m = std::sregex_iterator(boxes.begin(), boxes.end(), element); m != std::sregex_iterator(); ++m) {
    if (!(*m)[1].matched) {
      pages.emplace_back();
      continue;
    }
    if (!pages.empty()) pages.back().push_back({std::stod((*m)[1]), std::stod((*m)[3]), std::stod((*m)[2]), (*m)[4]});
  }
  // Each row's words, found by the row's first number and the line it stands on.
  std::size_t row = 0;
  std::map<std::string, std::vector<double>> lefts;
  std::vector<double> numberEnds;
  for (const std::vector<Word>& words : pages)
    for (const Word& first : words) {
      if (first.text != rows.front().cells.front().first || row >= rows.size()) continue;
      SCOPED_TRACE(rows[row].text);
      const auto onLine = [&](const std::string& text) {
        return std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == text && std::abs(w.top - first.top) < 0.5; });
      };
      const auto number = onLine(rows[row].number);
      ASSERT_NE(number, words.end()) << "the row's number";
      numberEnds.push_back(number->right);
      for (const auto& [text, column] : rows[row].cells) {
        const auto at = onLine(text);
        ASSERT_NE(at, words.end()) << text;
        lefts[text].push_back(at->left);
      }
      ++row;
    }
  ASSERT_EQ(row, rows.size()) << boxes;
  for (const double end : numberEnds) EXPECT_NEAR(end, numberEnds.front(), 0.3) << "a row's number";
  for (const auto& [text, column] : lefts)
    for (const double x : column) EXPECT_NEAR(x, column.front(), 0.3) << text;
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
  LogPreviewWindow preview("gradwin", std::move(printout), [&](QWidget&) { ++printed; });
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
  LogPreviewWindow landscape("gradwin", std::move(wide), [](QWidget&) {});
  EXPECT_FALSE(landscape.pages().canShowTwo());
}

// The preview takes at most 255 UTF-16 units of the main window's caption, cut between whole
// letters: an e with its accent after it, or a letter past U+FFFF, that straddles the limit goes.
TEST_F(LogPrintTest, PreviewCaptionIsCutBetweenWholeLetters) {
  const QString a253(253, QLatin1Char('a')), a254(254, QLatin1Char('a'));
  const QString accented = QString::fromUtf8("e\xcc\x81"), plant = QString::fromUtf8("\xf0\x9f\x8c\xbf");  // 🌿
  const struct {
    QString caption, shown;
  } cases[] = {
      {a254 + accented, a254},
      {a253 + accented, a253 + accented},
      {a254 + plant, a254},
      {a253 + plant + QLatin1Char('x'), a253 + plant},
  };
  for (const auto& c : cases) {
    LogPrintout printout("Print Preview", "x", 10, 0);
    printout.measure(printer);
    const LogPreviewWindow preview(c.caption, std::move(printout), [](QWidget&) {});
    EXPECT_EQ(preview.windowTitle(), c.shown) << c.caption.size();
  }
}

TEST_F(LogPrintTest, PreviewHidesTheMainWindowUntilDone) {
  QWidget mainWindow;
  mainWindow.setGeometry(50, 60, 640, 480);
  mainWindow.show();
  LogPrintout printout("Print Preview", numberedLog(5), 10, 0);
  printout.measure(printer);
  LogPreviewWindow preview("gradwin", std::move(printout), [](QWidget&) {});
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

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <iterator>

#include "testing/ChooseFile.h"
#include "testing/FileSizeLimit.h"
#include "log/LogPrintCommands.h"
#include "dialogs/MessageBox.h"
#include "log/tests/RecordingPrompts.h"
#include "testing/SaveDialogAnswers.h"
#include "testing/SaveTraps.h"
#include "testing/PropertyCases.h"
#include "testing/ScriptNames.h"
#include "testing/TempFolder.h"

namespace gradwin {
namespace {

TEST(LogPrintCommandsTest, PageSetupRunsOnceAndNothingToPrintIsNumbered) {
  test::RecordingPrompts prompts;
  LogPrintCommands commands(prompts, [] { return 9; }, {}, [] { return true; });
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
  LogPrintCommands commands(prompts, [] { return 9; }, [&systemDefault] { return systemDefault; }, [] { return true; });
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

namespace fs = std::filesystem;

// Answers the dialogs of a print on a timer as a user would: the first file dialog with `path`
// and later ones cancelled, the print dialog printing to the file `path`, a page set-up with
// OK, and every message box with `answer` (Return where it has no such button), keeping its
// text (`NoButton`: every box with Return, its default). A preview shown has its Print pressed once and is closed after the print. A press that
// may open another box is queued, so that the timer goes on answering. Whatever is still open
// after twenty seconds is cancelled, and the test fails.
class PrintAnswers {
 public:
  PrintAnswers(const fs::path& path, QDialogButtonBox::StandardButton answer)
      : path_(QString::fromStdString(path.string())), answer_(answer) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { answerOpen(); });
    timer_.start(20);
    QObject::connect(&deadline_, &QTimer::timeout, [this] { closeOpen(); });
    deadline_.start(20000);
  }

  QStringList texts;
  int fileDialogs = 0;
  int printDialogs = 0;
  int previewPrints = 0;

 private:
  static void press(QAbstractButton* button) {
    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
  }

  void answerOpen() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* files = qobject_cast<QFileDialog*>(modal)) {
      if (++fileDialogs == 1) platformtest::chooseFile(*files, path_);
      else files->reject();
    } else if (auto* print = qobject_cast<QPrintDialog*>(modal)) {
      if (print == answeredPrint_) return;
      answeredPrint_ = print;
      auto* printers = print->findChild<QComboBox*>(QStringLiteral("printers"));
      auto* file = print->findChild<QLineEdit*>(QStringLiteral("filename"));
      if (!printers || !file || ++printDialogs > 1) return print->reject();
      printers->setCurrentIndex(printers->count() - 1);  // the file, after any printer
      file->setText(path_);
      press(print->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    } else if (auto* setup = qobject_cast<QPageSetupDialog*>(modal)) {
      setup->accept();
    } else if (auto* box = qobject_cast<platform::MessageBox*>(modal)) {
      if (box == answeredBox_) return;
      answeredBox_ = box;
      texts << box->text();
      if (QPushButton* button = box->findChild<QDialogButtonBox*>()->button(answer_)) press(button);
      else QTest::keyClick(box, Qt::Key_Return);
    } else if (LogPreviewWindow* preview = modal ? nullptr : openPreview()) {
      if (previewPrints++ > 0) return preview->done();
      for (QAction* action : preview->findChildren<QAction*>())
        if (action->text() == QStringLiteral("Print..."))
          QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    }
  }

  void closeOpen() {
    deadline_.setInterval(100);
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      ADD_FAILURE() << "left open: " << dialog->windowTitle().toStdString();
      dialog->reject();
    } else if (LogPreviewWindow* preview = openPreview()) {
      ADD_FAILURE() << "preview left open";
      preview->done();
    }
  }

  static LogPreviewWindow* openPreview() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* preview = qobject_cast<LogPreviewWindow*>(w); preview && preview->isVisible()) return preview;
    return nullptr;
  }

  QString path_;
  QDialogButtonBox::StandardButton answer_;
  QPointer<QDialog> answeredPrint_;
  QPointer<QDialog> answeredBox_;
  QTimer timer_;
  QTimer deadline_;
};

// A log of a project, as the commands print it.
struct PrintedLog {
  PrintedLog() { log.appendText("Gradix run of valley.con\r\nEigenvalues    0.4321    0.1234\r\n"); }
  test::RecordingPrompts prompts;
  LogDocument log{prompts, [] { return std::time_t{0}; }, LogOptions{}};
  QWidget mainWindow;
};

// Without a printer, Page Setup says so and Print asks for a PDF file and writes the log to it,
// from the menu and from the preview alike.
TEST(LogPrintCommandsTest, WithoutAPrinterPrintWritesAPdfFileOfTheLog) {
  PrintedLog f;
  LogPrintCommands commands(f.prompts, [] { return 9; }, {}, [] { return false; });
  const fs::path folder = testfolder::own();
  {
    PrintAnswers answers(folder / "valley.pdf", QDialogButtonBox::Yes);
    commands.print(&f.mainWindow, &f.log, QStringLiteral("valley.con"));
    EXPECT_EQ(answers.fileDialogs, 1);
  }
  ASSERT_EQ(f.prompts.boxes.size(), 1u);
  EXPECT_EQ(f.prompts.boxes[0].text, "No printer is installed: printing writes PDF files.");
  EXPECT_EQ(f.prompts.boxes[0].icon, LogIcon::Information);
  const std::string text = pdfText(QString::fromStdString((folder / "valley.pdf").string()));
  EXPECT_NE(text.find("valley.con : "), std::string::npos) << text;
  EXPECT_NE(text.find("Eigenvalues    0.4321    0.1234"), std::string::npos) << text;
  EXPECT_NE(text.find("Page 1 of 1"), std::string::npos) << text;

  commands.pageSetup(&f.mainWindow);
  ASSERT_EQ(f.prompts.boxes.size(), 2u);
  EXPECT_EQ(f.prompts.boxes[1].text, f.prompts.boxes[0].text);

  {
    PrintAnswers answers(folder / "preview.pdf", QDialogButtonBox::Yes);
    f.mainWindow.show();
    commands.preview(f.mainWindow, &f.log, QStringLiteral("valley.con"));
    EXPECT_EQ(answers.fileDialogs, 1);
    EXPECT_EQ(answers.previewPrints, 2);
  }
  EXPECT_NE(pdfText(QString::fromStdString((folder / "preview.pdf").string())).find("Eigenvalues    0.4321"),
            std::string::npos);
  EXPECT_EQ(f.prompts.boxes.size(), 2u);
}

// A name a received folder may hold is refused or asked about naming where the print would
// land; answered with Return, nothing is made or replaced.
TEST(LogPrintCommandsTest, WithoutAPrinterAReceivedLinkIsRefusedNamingItsTarget) {
  PrintedLog f;
  LogPrintCommands commands(f.prompts, [] { return 9; }, {}, [] { return false; });
  const fs::path received = testfolder::own() / "received", home = testfolder::own() / "home";
  fs::create_directories(received);
  fs::create_directories(home);
  const auto traps = platformtest::saveTraps(received, home, "log.pdf");
  platformtest::layTraps(traps);
  const auto before = platformtest::filesBelow({received, home});
  for (const platformtest::SaveTrap& trap : traps) {
    SCOPED_TRACE(trap.what);
    PrintAnswers answers(trap.chosen, QDialogButtonBox::NoButton);
    commands.print(&f.mainWindow, &f.log, QStringLiteral("valley.con"));
    EXPECT_TRUE(platformtest::refusedOrAskedNaming(trap, answers.texts));
    EXPECT_GE(answers.fileDialogs, 1);
  }
  EXPECT_EQ(platformtest::filesBelow({received, home}), before);
}

// A file printed to is a save of the log: a name the log may not be saved as is refused in the
// log's words before anything asks about it, and the PDF dialog comes back.
TEST(LogPrintCommandsTest, APrintToAFileRefusesWhatTheLogMayNotBeSavedAs) {
  PrintedLog f;
  LogPrintCommands commands(f.prompts, [] { return 9; }, {}, [] { return false; });
  const fs::path kept = testfolder::own() / "valley.sol";
  testfolder::write(kept, "results\n");
  f.log.setSaveRefusal([&kept](const std::string& path) { return path == kept.string() ? "kept: " + path : ""; });
  PrintAnswers answers(kept, QDialogButtonBox::Yes);
  commands.print(&f.mainWindow, &f.log, QStringLiteral("valley.con"));
  EXPECT_EQ(answers.fileDialogs, 2);
  EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join('|').toStdString();
  ASSERT_EQ(f.prompts.boxes.size(), 2u);
  EXPECT_EQ(f.prompts.boxes[1].text, "kept: " + kept.string());
  EXPECT_EQ(testfolder::read(kept), "results\n");
}

// A print that fails (a full disk) over an earlier PDF leaves it whole and says why, with or
// without a printer; a later one works and replaces it with the log. The disk fills halfway
// through the print, whose size depends on the installed fonts: a first print measures it.
TEST(LogPrintCommandsTest, AFailedPrintLeavesTheEarlierFileWholeAndSaysWhy) {
  for (const bool printers : {false, true}) {
    SCOPED_TRACE(printers ? "printers installed" : "no printer");
    PrintedLog f;
    // Pages enough that the toolkit writes part of the file before it ends the print.
    f.log.appendText(numberedLog(400, 60));
    LogPrintCommands commands(f.prompts, [] { return 9; }, {}, [printers] { return printers; });
    const fs::path folder = testfolder::fresh(), pdf = folder / "valley.pdf", measured = folder / "measured.pdf";
    {
      PrintAnswers answers(measured, QDialogButtonBox::Yes);
      commands.print(&f.mainWindow, &f.log, QStringLiteral("valley.con"));
    }
    const auto size = fs::file_size(measured);
    fs::remove(measured);
    ASSERT_GT(size, 1000u);
    const std::string earlier = "%PDF-1.4 earlier\n" + std::string(6000, 'x') + "\n%%EOF\n";
    testfolder::write(pdf, earlier);
    const std::size_t before = f.prompts.boxes.size();
    {
      PrintAnswers answers(pdf, QDialogButtonBox::Yes);
      const platformtest::FileSizeLimit half(size / 2);
      commands.print(&f.mainWindow, &f.log, QStringLiteral("valley.con"));
      EXPECT_EQ(answers.fileDialogs + answers.printDialogs, 1);
    }
    EXPECT_EQ(testfolder::read(pdf), earlier);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    ASSERT_EQ(f.prompts.boxes.size(), before + 1);
    EXPECT_EQ(f.prompts.boxes.back().text, "'valley.con' not printed. Error encountered during print.\r\nCannot print to " +
                                               pdf.string() + ": the file was not written whole");
    EXPECT_EQ(f.prompts.boxes.back().icon, LogIcon::Exclamation);

    {
      PrintAnswers answers(pdf, QDialogButtonBox::Yes);
      commands.print(&f.mainWindow, &f.log, QStringLiteral("valley.con"));
    }
    EXPECT_EQ(f.prompts.boxes.size(), before + 1) << f.prompts.boxes.back().text;
    const std::string text = pdfText(QString::fromStdString(pdf.string()));
    EXPECT_NE(text.find("Eigenvalues    0.4321"), std::string::npos);
    EXPECT_NE(text.find("line 400 "), std::string::npos);
  }
}

}  // namespace
}  // namespace gradwin
