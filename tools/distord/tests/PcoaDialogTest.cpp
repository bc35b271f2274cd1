#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QElapsedTimer>
#include <QProgressDialog>

#include "distord/core/Calculation.h"
#include "dialogs/MessageBox.h"
#include "dialogs/MessageBoxPrompt.h"
#include "dialogs/NumberEdit.h"
#include "distord/app/PcoaDialog.h"
#include "distord/app/PcoaReportDialog.h"
#include "help/ContextHelpMode.h"
#include "help/HelpService.h"
#include "help/HelpWindow.h"
#include "testing/QtTestApp.h"
#include "testing/SystemInput.h"
#include "testing/RecordingPrompt.h"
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
  EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Cannot open the specified input file!"});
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
  EXPECT_EQ(prompt.shown[1].text, "Specified output file already\r\n exists! Overwrite it?");
  EXPECT_EQ(dialog.reports, 1);
  std::filesystem::remove_all(folder);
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
  EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Cannot open the specified input file!"});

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

TEST(PcoaDialogModel, ClipboardTextHasTheSystemLineEnds) {
  EXPECT_EQ(distord::clipboardText("a\r\nb\r\n\rc"), "a\nb\n\rc");
}

// Calculate runs beside the window with real message boxes, each answered by a timer (a test
// that meets no box within a minute fails and closes what is open). The box that the
// calculation shows from its thread is answered after Cancel was pressed in the progress
// dialog: the calculation stops with no file; without Cancel it writes the same file as the
// calculation on the test's own thread.
TEST(PcoaDialog, CancelDuringTheCalculationLeavesNoFile) {
  platformtest::qtApp();
  const std::filesystem::path folder = testfolder::make();
  const std::string output = (folder / "out.dta").string();
  for (const bool cancel : {true, false}) {
    platform::MessageBoxPrompt prompt(nullptr, "Distord");
    TestDialog dialog(prompt, toolstest::reader());
    prompt.setParentWindow(&dialog);
    dialog.inputEdit()->setText(QString::fromStdString(std::string(GRADIX_EXAMPLES_DIR) + "/valley_species.dta"));
    dialog.outputEdit()->setText(QString::fromStdString(output));
    dialog.occurrenceEdit()->setText("5");  // leaves species out, which a box tells
    std::vector<std::string> boxes;
    QElapsedTimer clock;
    clock.start();
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (clock.elapsed() > 60000) {
        ADD_FAILURE() << "no end within a minute";
        for (auto* progress : dialog.findChildren<QProgressDialog*>()) emit progress->canceled();
        if (modal) QTimer::singleShot(0, modal, [modal] { static_cast<QDialog*>(modal)->reject(); });
        return;
      }
      auto* box = qobject_cast<platform::MessageBox*>(modal);
      if (!box) return;
      boxes.push_back(box->text().toStdString());
      if (cancel)  // the progress dialog's own button
        for (auto* progress : dialog.findChildren<QProgressDialog*>())
          for (auto* button : progress->findChildren<QPushButton*>()) button->click();
      QTimer::singleShot(0, box, [box] { box->accept(); });
    });
    answerer.start(20);
    dialog.calculateButton()->click();
    answerer.stop();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("species were omitted!"), std::string::npos) << boxes[0];
    EXPECT_EQ(dialog.reports, cancel ? 0 : 1);
    EXPECT_EQ(std::filesystem::exists(output), !cancel);
    EXPECT_TRUE(dialog.findChildren<QProgressDialog*>().empty());
  }
  // The same file as on this thread.
  distord::DistordOptions options;
  options.inputPath = std::string(GRADIX_EXAMPLES_DIR) + "/valley_species.dta";
  options.minOccurrences = 5;
  options.outputPath = (folder / "direct.dta").string();
  platformtest::RecordingPrompt recording;
  ASSERT_TRUE(distord::calculate(options, toolstest::reader(), recording));
  EXPECT_EQ(distordFileText(output), distordFileText(options.outputPath));
  std::filesystem::remove_all(folder);
}

namespace {

// Answers each message box of a calculation from the keyboard, as a user would, once the box has
// stayed the active modal widget for a while (longer than the progress dialog takes to show, so
// a progress dialog shown over the box takes the keys and the test ends without its answers).
// `beforeKey` runs just before each key. Boxes left open after half a minute fail the test.
struct KeyboardAnswers {
  explicit KeyboardAnswers(std::vector<QKeyCombination> keysToPress) : keys(std::move(keysToPress)) {}

  std::vector<QKeyCombination> keys;
  std::function<void()> beforeKey = [] {};
  std::vector<std::string> texts;

  void during(TestDialog& dialog) {
    QElapsedTimer clock, shownFor;
    clock.start();
    QWidget* shown = nullptr;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (clock.elapsed() > 30000) {
        ADD_FAILURE() << "no end within half a minute, " << texts.size() << " boxes answered";
        for (auto* progress : dialog.findChildren<QProgressDialog*>()) emit progress->canceled();
        if (auto* box = qobject_cast<QDialog*>(modal)) QTimer::singleShot(0, box, [box] { box->reject(); });
        return;
      }
      auto* box = qobject_cast<platform::MessageBox*>(modal);
      if (box != shown) shownFor.start();
      shown = box;
      if (!box || shownFor.elapsed() < 800 || texts.size() >= keys.size()) return;
      texts.push_back(box->text().toStdString());
      beforeKey();
      const QKeyCombination key = keys[texts.size() - 1];
      QTest::keyClick(box, key.key(), key.keyboardModifiers());
      shown = nullptr;
    });
    answerer.start(20);
    dialog.calculateButton()->click();
    answerer.stop();
  }
};

}  // namespace

// No progress is shown over a question or a message, so each is answered from the keyboard: the
// question before a long calculation (Return: No, its default), the question about an output
// that is a link (Alt+Y), and the refusal when the link was re-pointed while the question was open
// (Return: OK).
TEST(PcoaDialog, QuestionsAndRefusalsDuringTheCalculationTakeTheirKeys) {
  platformtest::qtApp();
  {  // 10,000 samples of two species: principal coordinates estimated above ten minutes
    const std::filesystem::path folder = testfolder::make();
    std::ofstream data(folder / "many.dta");
    data << "many samples\n(I5,2F4.1)\n2\n";
    for (int sample = 1; sample <= 10000; ++sample) data << std::setw(5) << sample << std::setw(2) << sample % 7 << ".0 1.0\n";
    data << "    0\nsp1     sp2\n";
    for (int sample = 1; sample <= 10000; ++sample)
      data << std::left << std::setw(8) << ("s" + std::to_string(sample)) << std::right << (sample % 10 == 0 ? "\n" : "");
    data.close();
    platform::MessageBoxPrompt prompt(nullptr, "Distord");
    TestDialog dialog(prompt, toolstest::reader());
    prompt.setParentWindow(&dialog);
    dialog.inputEdit()->setText(QString::fromStdString((folder / "many.dta").string()));
    dialog.outputEdit()->setText(QString::fromStdString((folder / "out.dta").string()));
    KeyboardAnswers answers({QKeyCombination(Qt::Key_Return)});
    answers.during(dialog);
    ASSERT_EQ(answers.texts.size(), 1u);
    EXPECT_NE(answers.texts[0].find("Principal coordinates of 10000 samples"), std::string::npos) << answers.texts[0];
    EXPECT_EQ(dialog.reports, 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "out.dta"));
    std::filesystem::remove_all(folder);
  }
  for (const bool repointed : {false, true}) {
    const std::filesystem::path folder = matrixFolder();
    std::ofstream(folder / "first.dta") << "old";
    std::filesystem::create_symlink("first.dta", folder / "out.dta");
    platform::MessageBoxPrompt prompt(nullptr, "Distord");
    TestDialog dialog(prompt);
    prompt.setParentWindow(&dialog);
    dialog.matrixCheck()->setChecked(true);
    dialog.inputEdit()->setText(QString::fromStdString((folder / "matrix.txt").string()));
    dialog.outputEdit()->setText(QString::fromStdString((folder / "out.dta").string()));
    KeyboardAnswers answers({QKeyCombination(Qt::ALT, Qt::Key_Y), QKeyCombination(Qt::Key_Return)});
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
