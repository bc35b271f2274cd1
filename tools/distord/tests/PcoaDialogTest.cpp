#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRawFont>
#include <random>
#include <vector>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <string>
#include <utility>
#include <vector>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWindow>
#include <sys/stat.h>

#include "distord/core/Calculation.h"
#include "dialogs/MessageBox.h"
#include "dialogs/MessageBoxPrompt.h"
#include "dialogs/NumberEdit.h"
#include "distord/app/PcoaDialog.h"
#include "distord/app/PcoaReportDialog.h"
#include "dialogs/WorkProgressBox.h"
#include "help/ContextHelpMode.h"
#include "help/HelpService.h"
#include "help/HelpWindow.h"
#include "common/tests/KnownFileSaves.h"
#include "testing/LongWorkUser.h"
#include "testing/QtTestApp.h"
#include "testing/SystemInput.h"
#include "testing/TableRowOrder.h"
#include "testing/RecordingPrompt.h"
#include "testing/SaveTraps.h"
#include "testing/TempFolder.h"
#include "common/tests/TestReader.h"
#include "dialogs/WriteConsent.h"

namespace {

// The dialog with its file dialogs and report answered by the test.
class TestDialog : public distord::PcoaDialog {
 public:
  explicit TestDialog(platform::UserPrompt& prompt, GradDatDEntry reader = nullptr) : PcoaDialog(reader, prompt, nullptr) {}
  QString chosenPath;  // empty: Cancel
  std::vector<bool> asked;  // forSaving of each file dialog
  int reports = 0;

 protected:
  QString askPath(const platform::FileDialogRequest&, bool forSaving) override {
    asked.push_back(forSaving);
    return chosenPath;
  }
  bool showReport(const std::string&) override {
    ++reports;
    return true;
  }
};

bool dataControlsEnabled(const distord::PcoaDialog& dialog) {
  bool all = true, none = true;
  for (QButtonGroup* group : {dialog.transformationGroup(), dialog.distanceGroup()})
    for (QAbstractButton* button : group->buttons()) {
      all = all && button->isEnabled();
      none = none && !button->isEnabled();
    }
  all = all && dialog.occurrenceEdit()->field()->isEnabled() && dialog.occurrenceEdit()->upButton()->isEnabled();
  none = none && !dialog.occurrenceEdit()->field()->isEnabled() && !dialog.occurrenceEdit()->upButton()->isEnabled();
  EXPECT_TRUE(all || none);
  return all;
}

// A folder holding matrix.txt, a distance matrix of four samples.
std::filesystem::path matrixFolder() {
  const std::filesystem::path folder = testfolder::make();
  std::ofstream(folder / "matrix.txt") << "A\tB\tC\tD\n0\t1\t2\t3\n1\t0\t1\t2\n2\t1\t0\t1\n3\t2\t1\t0\n";
  return folder;
}

std::string distordFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(PcoaDialog, StartsWithTheDefaults) {
  platformtest::qtApp();
  platformtest::RecordingPrompt prompt;
  TestDialog dialog(prompt);
  EXPECT_EQ(dialog.windowTitle(), "Distord");
  EXPECT_EQ(dialog.distanceGroup()->checkedButton()->text(), "Bray-Curtis distance");
  EXPECT_EQ(dialog.transformationGroup()->checkedId(), 0);
  EXPECT_EQ(dialog.correctionGroup()->checkedId(), 0);
  EXPECT_EQ(dialog.occurrenceEdit()->text(), "1");
  EXPECT_FALSE(dialog.matrixCheck()->isChecked());
  EXPECT_TRUE(dataControlsEnabled(dialog));
}

TEST(PcoaDialog, TheMatrixCheckBoxGreysTheDataControlsOnly) {
  platformtest::qtApp();
  platformtest::RecordingPrompt prompt;
  TestDialog dialog(prompt);
  dialog.matrixCheck()->click();
  EXPECT_FALSE(dataControlsEnabled(dialog));
  for (QAbstractButton* button : dialog.correctionGroup()->buttons()) EXPECT_TRUE(button->isEnabled());
  EXPECT_TRUE(dialog.model().options().matrixInput);
  dialog.matrixCheck()->click();
  EXPECT_TRUE(dataControlsEnabled(dialog));
  EXPECT_TRUE(prompt.shown.empty());
}

TEST(PcoaDialog, BrowseCancelPutsTheStoredValuesBack) {
  platformtest::qtApp();
  platformtest::RecordingPrompt prompt;
  TestDialog dialog(prompt);
  dialog.inputEdit()->setText("typed but not taken");
  dialog.occurrenceEdit()->setText("7");
  dialog.browseInputButton()->click();
  EXPECT_EQ(dialog.asked, std::vector<bool>{false});
  EXPECT_EQ(dialog.inputEdit()->text(), "");
  EXPECT_EQ(dialog.occurrenceEdit()->text(), "1");

  dialog.chosenPath = "/data/out.dta";
  dialog.browseOutputButton()->click();
  EXPECT_EQ(dialog.asked, (std::vector<bool>{false, true}));
  EXPECT_EQ(dialog.outputEdit()->text(), "/data/out.dta");
}

TEST(PcoaDialog, CalculateRefusesAnOccurrenceOutOfRangeBeforeAnythingElse) {
  platformtest::qtApp();
  platformtest::RecordingPrompt prompt;
  TestDialog dialog(prompt);
  for (const char* text : {"0", "1001", ""}) {
    prompt.shown.clear();
    dialog.occurrenceEdit()->setText(text);
    dialog.calculateButton()->click();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, *text ? "Please enter an integer between 1 and 1000." : "Please enter an integer.");
  }
  // In range, the calculation starts and finds no input file.
  prompt.shown.clear();
  dialog.occurrenceEdit()->setText("1000");
  dialog.calculateButton()->click();
  EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Cannot open the specified input file!\r\nNo file was named."});
  EXPECT_EQ(dialog.model().options().minOccurrences, 1000);
  EXPECT_EQ(dialog.reports, 0);
}

TEST(PcoaDialog, CalculateShowsTheReportAndYesCopiesIt) {
  platformtest::qtApp();
  platformtest::RecordingPrompt prompt;
  TestDialog dialog(prompt);
  const std::filesystem::path folder = matrixFolder();
  std::filesystem::remove(folder / "out.dta");
  dialog.inputEdit()->setText(QString::fromStdString((folder / "matrix.txt").string()));
  dialog.outputEdit()->setText(QString::fromStdString((folder / "out.dta").string()));
  dialog.matrixCheck()->click();
  QApplication::clipboard()->clear();
  dialog.calculateButton()->click();
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(dialog.reports, 1);
  EXPECT_TRUE(std::filesystem::exists(folder / "out.dta"));
  const QString copied = QApplication::clipboard()->text();
  EXPECT_TRUE(copied.startsWith("Principal Coordinates Analysis on matrix with distances:\n"));
  EXPECT_FALSE(copied.contains('\r'));
}

// The output file the save dialog asked about is not asked about again at Calculate; once the
// calculation has written it, the next Calculate asks.
TEST(PcoaDialog, AnOutputFileAgreedToInTheSaveDialogIsAskedAboutOnce) {
  // The save dialog's question of every write, asked through the test's prompt.
  class SavingDialog : public TestDialog {
   public:
    explicit SavingDialog(platformtest::RecordingPrompt& prompt) : TestDialog(prompt), prompt_(prompt) {}

   protected:
    QString askPath(const platform::FileDialogRequest& request, bool forSaving) override {
      const QString chosen = TestDialog::askPath(request, forSaving);
      return !forSaving || platform::consentToWrite(prompt_, chosen.toStdString()) ? chosen : QString();
    }

   private:
    platformtest::RecordingPrompt& prompt_;
  };
  platformtest::qtApp();
  platformtest::RecordingPrompt prompt;
  SavingDialog dialog(prompt);
  const std::filesystem::path folder = matrixFolder();
  std::ofstream(folder / "out.dta") << "earlier results\n";
  dialog.inputEdit()->setText(QString::fromStdString((folder / "matrix.txt").string()));
  dialog.matrixCheck()->click();
  dialog.chosenPath = QString::fromStdString((folder / "out.dta").string());
  prompt.answers = {true};
  dialog.browseOutputButton()->click();
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_NE(prompt.shown[0].text.find("already exists"), std::string::npos) << prompt.shown[0].text;

  dialog.calculateButton()->click();
  EXPECT_EQ(prompt.shown.size(), 1u) << testing::PrintToString(prompt.texts());
  EXPECT_EQ(dialog.reports, 1);
  dialog.calculateButton()->click();  // the file is this calculation's now: asked, and No
  ASSERT_EQ(prompt.shown.size(), 2u);
  EXPECT_EQ(prompt.shown[1].text,
            "Specified output file\r\n" + (folder / "out.dta").string() + "\r\nalready exists! Overwrite it?");
  EXPECT_EQ(dialog.reports, 1);
  std::filesystem::remove_all(folder);
}

// Browse for the output in the save dialog: the input named in the field, or the initialization
// file, is refused naming its role and the dialog comes back; a file of the suite's own is asked
// about by what it is. With Return nothing is chosen and nothing replaced.
TEST(PcoaDialog, BrowseRefusesTheInputAndNamesAKnownFileItWouldReplace) {
  platformtest::qtApp();
  platformtest::RecordingPrompt prompt;
  distord::PcoaDialog dialog(nullptr, prompt, nullptr);
  const std::filesystem::path folder = matrixFolder();
  const std::string matrix = (folder / "matrix.txt").string();
  dialog.inputEdit()->setText(QString::fromStdString(matrix));
  dialog.matrixCheck()->click();
  std::vector<knownfiles::SaveCase> cases = knownfiles::saveCases(folder);
  cases.push_back({matrix, "Cannot write the output to\r\n" + matrix + "\r\nwhich is this run's distance matrix file: the "
                           "output would replace it.\r\nChoose another name.", ""});
  const auto before = platformtest::filesBelow({folder});
  toolstest::expectRefusedOrNamed(cases, prompt, [&dialog] { dialog.browseOutputButton()->click(); });
  EXPECT_TRUE(dialog.outputEdit()->text().isEmpty());
  EXPECT_EQ(platformtest::filesBelow({folder}), before);
}

// F1 and context help as the system delivers them, through the window: F1 shows the topic of
// the dialog it is pressed in, and a click in context help shows a topic instead of acting.
TEST(PcoaDialog, HelpKeysShowEachDialogsTopicAndContextHelpTakesTheClick) {
  platformtest::qtApp();
  platformtest::RecordingPrompt prompt;
  platform::HelpService help(HELP_FOLDER, "Distord Help");
  platform::ContextHelpMode mode(help);
  TestDialog dialog(prompt);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  platformtest::keyThroughWindow(dialog, Qt::Key_F1);
  ASSERT_NE(help.window(), nullptr);
  EXPECT_TRUE(help.window()->shownText().startsWith("Distord: principal coordinates")) << help.window()->shownText().toStdString();

  help.quit();
  platformtest::keyThroughWindow(dialog, Qt::Key_F1, Qt::ShiftModifier);
  platformtest::clickThroughWindow(*dialog.calculateButton());
  EXPECT_FALSE(mode.isActive());
  EXPECT_TRUE(prompt.shown.empty());  // Calculate did not run
  ASSERT_NE(help.window(), nullptr);
  EXPECT_TRUE(help.window()->shownText().startsWith("Distord: principal coordinates"));
  dialog.activateWindow();
  platformtest::clickThroughWindow(*dialog.calculateButton());
  EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Cannot open the specified input file!\r\nNo file was named."});

  distord::PcoaReportDialog report("report");
  report.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&report));
  platformtest::keyThroughWindow(report, Qt::Key_F1);
  EXPECT_TRUE(help.window()->shownText().startsWith("Analysis Report")) << help.window()->shownText().toStdString();
  help.quit();
}

TEST(PcoaDialog, TheArrowsStepWithinTheRange) {
  platformtest::qtApp();
  platformtest::RecordingPrompt prompt;
  TestDialog dialog(prompt);
  dialog.occurrenceEdit()->upButton()->click();
  EXPECT_EQ(dialog.occurrenceEdit()->text(), "2");
  dialog.occurrenceEdit()->setText("1000");
  dialog.occurrenceEdit()->upButton()->click();
  EXPECT_EQ(dialog.occurrenceEdit()->text(), "1000");
}

TEST(PcoaReportDialog, NoIsTheDefaultAndTheTextIsShownWithPlainLineEnds) {
  platformtest::qtApp();
  distord::PcoaReportDialog report("First line\nsecond line");
  EXPECT_EQ(report.windowTitle(), "Analysis Report");
  EXPECT_EQ(report.shownText(), "First line\nsecond line");
  QPushButton* defaultButton = nullptr;
  for (QPushButton* button : report.findChildren<QPushButton*>())
    if (button->isDefault()) defaultButton = button;
  ASSERT_NE(defaultButton, nullptr);
  EXPECT_EQ(defaultButton->text(), "No");
  QTimer::singleShot(0, &report, [&report] {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&report, &enter);
  });
  EXPECT_EQ(report.exec(), QDialog::Rejected);
}

// A report of samples whose names hold every kind of letter (an override, a number sign, letters
// no face holds): each row's columns stand at their cells and in their order.
TEST(PcoaReportDialog, EachRowKeepsItsColumnsWhateverItsNameHolds) {
  platformtest::qtApp();
  std::mt19937 random(1493);
  const std::vector<platformtest::RankedRow> rows = platformtest::rankedRowsOfEveryKind(random, 40);
  QString report;
  for (const platformtest::RankedRow& row : rows) report += QString::fromStdString(row.text) + "\n";
  distord::PcoaReportDialog dialog(report);
  dialog.resize(900, 1400);  // every row laid out
  dialog.show();
  auto* text = dialog.findChild<QPlainTextEdit*>();
  ASSERT_TRUE(text);
  QApplication::processEvents();
  const qreal cell = QFontMetricsF(text->font()).horizontalAdvance(QLatin1Char('0'));
  EXPECT_EQ(platformtest::shownRowsFault(*text->document(), rows, cell, QRawFont::fromFont(text->font()).familyName()), "");
}

TEST(PcoaDialogModel, ClipboardTextHasTheSystemLineEnds) {
  EXPECT_EQ(distord::clipboardText("a\r\nb\r\n\rc"), "a\nb\n\rc");
}

namespace {

// Longer than every timer of the program, and than the 4 s after which a progress dialog of the
// toolkit shows itself.
constexpr int kLongerThanEveryTimer = 4500;

// Answers each message box of a calculation from the keyboard, as a user who reads it first: the
// box stays open `openFor` milliseconds, nothing may show over it or take the focus from it
// meanwhile, and its key then goes to the window that has the focus, as the system sends it.
// `beforeKey` runs just before each key. Boxes left open after a minute fail the test.
struct KeyboardAnswers {
  explicit KeyboardAnswers(std::vector<QKeyCombination> keysToPress, int openMs = kLongerThanEveryTimer)
      : keys(std::move(keysToPress)), openFor(openMs) {}

  std::vector<QKeyCombination> keys;
  int openFor;
  std::function<void()> beforeKey = [] {};
  std::vector<std::string> texts;
  std::vector<std::string> shownOverABox;  // the titles of windows shown while a box was open

  void during(TestDialog& dialog) {
    QElapsedTimer clock, shownFor;
    clock.start();
    QWidget* shown = nullptr;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (clock.elapsed() > 60000) {
        ADD_FAILURE() << "no end within a minute, " << texts.size() << " boxes answered";
        for (QWidget* window : QApplication::topLevelWidgets())
          if (auto* other = qobject_cast<QDialog*>(window); other && other != &dialog && other->isVisible())
            QTimer::singleShot(0, other, [other] { other->reject(); });
        return;
      }
      auto* box = qobject_cast<platform::MessageBox*>(modal);
      if (box != shown) shownFor.start();
      shown = box;
      if (!box || texts.size() >= keys.size()) return;
      for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window != box && window != &dialog)
          shownOverABox.push_back(window->windowTitle().toStdString() + " " + window->metaObject()->className());
      if (shownFor.elapsed() < openFor) return;
      texts.push_back(box->text().toStdString());
      beforeKey();
      const QKeyCombination key = keys[texts.size() - 1];
      QWindow* focus = QGuiApplication::focusWindow();
      if (focus != box->windowHandle()) {
        ADD_FAILURE() << "the box has lost the focus to " << (focus ? focus->title().toStdString() : "nothing");
        QTimer::singleShot(0, box, [box] { box->reject(); });
      } else {
        QTest::keyClick(focus, key.key(), key.keyboardModifiers());
      }
      shown = nullptr;
    });
    answerer.start(20);
    dialog.calculateButton()->click();
    answerer.stop();
  }
};

// A data file of `samples` samples of two species (10,000: principal coordinates estimated above
// ten minutes).
void writeManySamples(const std::filesystem::path& file, int samples) {
  std::ofstream data(file);
  data << "many samples\n(I5,2F4.1)\n2\n";
  for (int sample = 1; sample <= samples; ++sample) data << std::setw(5) << sample << std::setw(2) << sample % 7 << ".0 1.0\n";
  data << "    0\nsp1     sp2\n";
  for (int sample = 1; sample <= samples; ++sample)
    data << std::left << std::setw(8) << ("s" + std::to_string(sample)) << std::right << (sample % 10 == 0 ? "\n" : "");
}

// A calculation whose one box a user leaves open for several seconds before answering it from
// the keyboard, and what the answer must do.
struct BoxCase {
  const char* what;
  std::function<void(const std::filesystem::path& folder, TestDialog& dialog)> setUp;
  QKeyCombination key;
  const char* boxSays;
  bool reported;                       // the calculation went on to its report
  const char* outputAfter = nullptr;   // the text out.dta holds then; nullptr: no file, "*": a new one
};

void runBoxCases(const std::vector<BoxCase>& cases) {
  platformtest::qtApp();
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path folder = matrixFolder();
    platform::MessageBoxPrompt prompt(nullptr, "Distord");
    TestDialog dialog(prompt, toolstest::reader());
    prompt.setParentWindow(&dialog);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.inputEdit()->setText(QString::fromStdString((folder / "matrix.txt").string()));
    dialog.outputEdit()->setText(QString::fromStdString((folder / "out.dta").string()));
    c.setUp(folder, dialog);
    KeyboardAnswers answers({c.key});
    answers.during(dialog);
    ASSERT_EQ(answers.texts.size(), 1u);
    EXPECT_NE(answers.texts[0].find(c.boxSays), std::string::npos) << answers.texts[0];
    EXPECT_EQ(answers.shownOverABox, std::vector<std::string>{});
    EXPECT_EQ(dialog.reports, c.reported ? 1 : 0);
    const std::filesystem::path out = folder / "out.dta";
    if (!c.outputAfter) {
      EXPECT_FALSE(std::filesystem::is_regular_file(out));
    } else if (std::string(c.outputAfter) == "*") {
      EXPECT_EQ(distordFileText(out.string()).substr(0, 5), "PCoA ");
    } else {
      EXPECT_EQ(distordFileText(out.string()), c.outputAfter);
    }
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(folder);
  }
}

void useData(TestDialog& dialog, const std::string& path) {
  dialog.matrixCheck()->setChecked(false);
  dialog.inputEdit()->setText(QString::fromStdString(path));
}

void useMatrix(TestDialog& dialog) { dialog.matrixCheck()->setChecked(true); }

}  // namespace

// Each box that the paths give, left open longer than every timer, keeps the keyboard with
// nothing shown over it, and its key takes effect.
TEST(PcoaDialog, BoxesAboutThePathsKeepTheirKeysHoweverLongTheyStayOpen) {
  namespace fs = std::filesystem;
  const QKeyCombination ret(Qt::Key_Return), yes(Qt::ALT, Qt::Key_Y);
  runBoxCases({
      {"no input file", [](const fs::path& folder, TestDialog& dialog) {
         useMatrix(dialog);
         dialog.inputEdit()->setText(QString::fromStdString((folder / "none.txt").string()));
       }, ret, "none.txt: there is no such file", false},
      {"an output to replace, Yes", [](const fs::path& folder, TestDialog& dialog) {
         useMatrix(dialog);
         std::ofstream(folder / "out.dta") << "old";
       }, yes, "Overwrite it?", true, "*"},
      {"an output to replace, Return", [](const fs::path& folder, TestDialog& dialog) {
         useMatrix(dialog);
         std::ofstream(folder / "out.dta") << "old";
       }, ret, "Overwrite it?", false, "old"},
      {"a folder", [](const fs::path& folder, TestDialog& dialog) {
         useMatrix(dialog);
         fs::create_directory(folder / "out.dta");
         dialog.outputEdit()->setText(QString::fromStdString((folder / "out.dta").string()));
       }, ret, "is a folder.\nNothing is written.", false, nullptr},
      {"a read-only file", [](const fs::path& folder, TestDialog& dialog) {
         useMatrix(dialog);
         std::ofstream(folder / "out.dta") << "old";
         fs::permissions(folder / "out.dta", fs::perms::owner_read);
       }, ret, "is read-only.\nNothing is written.", false, "old"},
      {"a FIFO", [](const fs::path& folder, TestDialog& dialog) {
         useMatrix(dialog);
         ASSERT_EQ(::mkfifo((folder / "out.dta").c_str(), 0600), 0);
       }, ret, "is a FIFO, not a regular file.\nNothing is written.", false, nullptr},
  });
}

// Each box of the calculation itself, left open as long, does the same: the message about the
// species left out (the calculation then goes on), a file that cannot be read, and the question
// before a calculation estimated above ten minutes (Return: No, its default).
TEST(PcoaDialog, BoxesDuringTheCalculationKeepTheirKeysHoweverLongTheyStayOpen) {
  namespace fs = std::filesystem;
  const QKeyCombination ret(Qt::Key_Return);
  runBoxCases({
      {"species left out", [](const fs::path&, TestDialog& dialog) {
         useData(dialog, std::string(GRADIX_EXAMPLES_DIR) + "/valley_species.dta");
         dialog.occurrenceEdit()->setText("5");
       }, ret, "species were omitted!", true, "*"},
      {"a read error", [](const fs::path& folder, TestDialog& dialog) {
         std::ofstream(folder / "bad.dta") << "title\n(I5,F5.1\n";
         useData(dialog, (folder / "bad.dta").string());
       }, ret, "Error reading source datafile", false, nullptr},
      {"a long calculation", [](const fs::path& folder, TestDialog& dialog) {
         writeManySamples(folder / "many.dta", 10000);
         useData(dialog, (folder / "many.dta").string());
       }, ret, "Principal coordinates of 10000 samples", false, nullptr},
  });
}

// A link named as the output is asked about (Alt+Y), and refused when it was re-pointed while the
// question was open (Return: OK).
TEST(PcoaDialog, AnOutputLinkIsAskedAboutAndRefusedOnceRepointed) {
  platformtest::qtApp();
  for (const bool repointed : {false, true}) {
    const std::filesystem::path folder = matrixFolder();
    std::ofstream(folder / "first.dta") << "old";
    std::filesystem::create_symlink("first.dta", folder / "out.dta");
    platform::MessageBoxPrompt prompt(nullptr, "Distord");
    TestDialog dialog(prompt);
    prompt.setParentWindow(&dialog);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.matrixCheck()->setChecked(true);
    dialog.inputEdit()->setText(QString::fromStdString((folder / "matrix.txt").string()));
    dialog.outputEdit()->setText(QString::fromStdString((folder / "out.dta").string()));
    KeyboardAnswers answers({QKeyCombination(Qt::ALT, Qt::Key_Y), QKeyCombination(Qt::Key_Return)}, 800);
    if (repointed)
      answers.beforeKey = [&] {
        if (answers.texts.size() != 1) return;
        std::filesystem::remove(folder / "out.dta");
        std::filesystem::create_symlink("second.dta", folder / "out.dta");
      };
    answers.during(dialog);
    ASSERT_EQ(answers.texts.size(), repointed ? 2u : 1u);
    EXPECT_NE(answers.texts[0].find("out.dta is a link to"), std::string::npos) << answers.texts[0];
    if (repointed) {
      EXPECT_NE(answers.texts[1].find("second.dta"), std::string::npos) << answers.texts[1];
    }
    EXPECT_EQ(dialog.reports, repointed ? 0 : 1);
    EXPECT_EQ(distordFileText((folder / "first.dta").string()) == "old", repointed);
    EXPECT_FALSE(std::filesystem::exists(folder / "second.dta"));
    std::filesystem::remove_all(folder);
  }
}

// Calculate runs beside the window: Cancel in its progress box stops it with no file and no box;
// without Cancel it writes the same file as the calculation on the test's own thread.
TEST(PcoaDialog, CancelDuringTheCalculationLeavesNoFile) {
  platformtest::qtApp();
  const std::filesystem::path folder = testfolder::make();
  const std::string output = (folder / "out.dta").string();
  writeManySamples(folder / "many.dta", 200);  // the cancelling user holds the work until its box shows
  {
    platformtest::RecordingPrompt prompt;
    TestDialog dialog(prompt, toolstest::reader());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.inputEdit()->setText(QString::fromStdString((folder / "many.dta").string()));
    dialog.outputEdit()->setText(QString::fromStdString(output));
    platformtest::CancellingUser user(dialog);
    dialog.calculateButton()->click();
    EXPECT_TRUE(user.pressed());
    EXPECT_TRUE(prompt.shown.empty()) << prompt.texts().front();
    EXPECT_EQ(dialog.reports, 0);
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_TRUE(dialog.findChildren<platform::WorkProgressBox*>().empty());
  }
  distord::DistordOptions options;
  options.inputPath = std::string(GRADIX_EXAMPLES_DIR) + "/valley_species.dta";
  options.minOccurrences = 5;
  platformtest::RecordingPrompt prompt;
  TestDialog dialog(prompt, toolstest::reader());
  dialog.inputEdit()->setText(QString::fromStdString(options.inputPath));
  dialog.outputEdit()->setText(QString::fromStdString(output));
  dialog.occurrenceEdit()->setText("5");
  dialog.calculateButton()->click();
  EXPECT_EQ(dialog.reports, 1);
  options.outputPath = (folder / "direct.dta").string();
  platformtest::RecordingPrompt recording;
  ASSERT_TRUE(distord::calculate(options, toolstest::reader(), recording));
  EXPECT_EQ(distordFileText(output), distordFileText(options.outputPath));
  std::filesystem::remove_all(folder);
}

// A calculation keeps the window from the user until it ends: a second click on Calculate, a
// control clicked and Escape, each as the system delivers them while it runs, reach nothing; and
// the run keeps the options it started with when the dialog's model changes meanwhile (here by
// the program itself): one report, and the file of the data input.
TEST(PcoaDialog, ACalculationKeepsTheWindowAndItsOptionsUntilItEnds) {
  platformtest::qtApp();
  const std::filesystem::path folder = testfolder::make();
  const std::string output = (folder / "out.dta").string();
  writeManySamples(folder / "many.dta", 200);  // the restless user holds the work until it has acted
  platformtest::RecordingPrompt prompt;
  TestDialog dialog(prompt, toolstest::reader());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  dialog.inputEdit()->setText(QString::fromStdString((folder / "many.dta").string()));
  dialog.outputEdit()->setText(QString::fromStdString(output));
  QAbstractButton* logTransformation = dialog.transformationGroup()->button(1);
  bool modelChanged = false;
  platformtest::RestlessUser user(dialog, [&] {
    platformtest::clickThroughWindow(*dialog.calculateButton());
    platformtest::clickThroughWindow(*logTransformation);
    platformtest::keyThroughWindow(dialog, Qt::Key_Escape);
    if (!std::exchange(modelChanged, true)) dialog.matrixCheck()->click();  // the model now holds a matrix input
  });
  user.start();
  dialog.calculateButton()->click();
  user.stop();
  EXPECT_LT(user.elapsed(), 180000);
  EXPECT_TRUE(user.sawProgress());
  EXPECT_GT(user.rounds(), 5);
  EXPECT_EQ(dialog.reports, 1);
  EXPECT_TRUE(prompt.shown.empty()) << prompt.texts().front();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(logTransformation->isChecked());
  EXPECT_TRUE(dialog.model().options().matrixInput);
  const std::string written = distordFileText(output);
  EXPECT_EQ(written.substr(0, 15), "PCoA from file ") << written.substr(0, 80);
  EXPECT_NE(written.substr(0, 80).find("Bray-Curtis"), std::string::npos) << written.substr(0, 80);
  std::filesystem::remove_all(folder);
}
