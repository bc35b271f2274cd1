// The shell over the project model: the bundled example opens with its summary, the setup
// wizard started from the project view changes the record and the summary, Analyze runs the
// engine library into the log and the SOL file, and the graphing program is started only on
// a complete project whose files are on disk.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QDir>
#include <QFileDialog>
#include <QTest>
#include <QToolBar>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/project/ConDocumentProject.h"
#include "dialogs/WorkProgressBox.h"
#include "files/Outcome.h"
#include "generator/Community.h"
#include "generator/DataFileForms.h"
#include "testing/LongWorkUser.h"
#include "testing/SystemInput.h"
#include "project/ConWriter.h"
#include "run/tests/EngineProjects.h"
#include "tests/IniNamingTable.h"
#include "project/tests/ValleyProjects.h"
#include "app/GradwinMainWindow.h"
#include "dialogs/MessageBox.h"
#include "runui/tests/ModalDriver.h"
#include "wizard/PageList.h"
#include "app/ProjectSource.h"
#include "app/ProjectView.h"
#include "app/ProjectWindows.h"
#include "runui/SelectionSummaryDialog.h"
#include "run/SolutionFile.h"
#include "testing/ChooseFile.h"
#include "testing/TempFolder.h"
#include "wizardui/WizardDialog.h"

namespace gradwin {
namespace {

void clickRadio(wizardui::WizardDialog& dialog, const QString& text) {
  for (QRadioButton* button : dialog.currentForm().findChildren<QRadioButton*>())
    if (button->text() == text) button->click();
}

struct RecordedBox {
  std::string text;
  int helpContext;
};

class RecordingBoxes : public MessageBoxes {
 public:
  int show(const std::string& text, unsigned, int helpContext) override {
    boxes.push_back({text, helpContext});
    return kButtonOk;
  }
  std::vector<RecordedBox> boxes;
};

TEST(ConDocumentProjectTest, TheGrapherNeedsACompleteProjectWithItsFilesOnDisk) {
  namespace fs = std::filesystem;
  struct Case {
    const char* removed;  // after the project opened
    bool writeSolution;
    const char* box;
    int helpContext;
  };
  const Case cases[] = {
      {nullptr, true, nullptr, 0},
      {nullptr, false, "[145d]\r\nSolution file not accessible!", 3106},
      {"valley.con", true, "[145c]\r\nProject file not accessible!", 3105},
      {"valley_env.dta", true, "[145b]\r\nProject file is not complete!", 3104},
  };
  ReaderLibrary reader;
  for (const Case& c : cases) {
    QDir folder = testfolder::makeQDir();
    const fs::path dir = folder.path().toStdString();
    for (const char* name : {"valley.con", "valley_species.dta", "valley_env.dta", "valley_cov.dta"})
      fs::copy_file(fs::path(GRADIX_EXAMPLES_DIR) / name, dir / name);
    if (c.writeSolution) std::ofstream(dir / "valley.sol") << kSolutionPlaceholder << '\n';
    RecordingBoxes boxes;
    ConDocumentProject project((dir / "valley.con").string(), boxes, nullptr, &reader, {});
    if (c.removed) fs::remove(dir / c.removed);

    EXPECT_EQ(project.readyForGrapher(), c.box == nullptr) << (c.removed ? c.removed : "");
    if (!c.box) {
      EXPECT_TRUE(boxes.boxes.empty());
      continue;
    }
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, c.box);
    EXPECT_EQ(boxes.boxes[0].helpContext, c.helpContext);
  }
}

QString shownText(const QWidget& window) {
  if (const auto* box = qobject_cast<const platform::MessageBox*>(&window)) return box->text();
  QStringList texts{window.windowTitle()};
  for (const QLabel* label : window.findChildren<QLabel*>()) texts << label->text();
  return texts.join(' ');
}

// The program over a fresh copy of the example's files; every box that comes up is recorded
// and dismissed, the selection summary is recorded and closed.
class AnalyzeInTheProgram : public ::testing::Test {
 protected:
  AnalyzeInTheProgram()
      : projects_(makeProjectSource([this](const LogBox& box) { return window_->prompts().show(box); }, {})),
        modals_([this](QWidget* modal) {
          if (auto* wizard = dynamic_cast<wizardui::WizardDialog*>(modal); wizard && !wizardAnalysis.isEmpty())
            return finishWizard(*wizard);
          if (auto* files = qobject_cast<QFileDialog*>(modal); files && !typed.isEmpty())
            return platformtest::chooseFile(*files, typed.takeFirst());
          if (auto* files = qobject_cast<QFileDialog*>(modal); files && namingFiles) return files->reject();
          if (qobject_cast<runui::SelectionSummaryDialog*>(modal)) ++summaries;
          else boxes.push_back(shownText(*modal));
          if (auto* box = qobject_cast<platform::MessageBox*>(modal); box && !buttons.isEmpty())
            return clickButton(*box, buttons.takeFirst());
          if (pressReturn) return returnPressed(*modal);
          if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        }) {
    window_ = std::make_unique<MainWindow>(settings_, [this](const std::string& path) { return projects_->open(path); },
                                           ini_.filePath("GradWin.ini"), ini_.filePath("help").toStdString());
    window_->show();
  }

  ProjectWindows& open(const std::filesystem::path& con) {
    // A refusal names its reason and the boxes it showed.
    const qsizetype shown = boxes.size();
    const platform::Outcome opened = window_->openProject(QString::fromStdString(con.string()));
    EXPECT_TRUE(opened) << opened.reason() << ": " << boxes.mid(shown).join('|').toStdString();
    return *window_->projects().back();
  }

  // Return, pressed on the button that has the focus (the default), as a user in a hurry does.
  static void returnPressed(QWidget& modal) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(modal.focusWidget() ? modal.focusWidget() : &modal, &press);
  }

  static void clickButton(QWidget& box, const QString& text) {
    for (QPushButton* button : box.findChildren<QPushButton*>())
      if (button->text().remove('&') == text) return button->click();
    ADD_FAILURE() << "no button " << text.toStdString();
  }

  // Walks the setup wizard to its end with the analysis type `wizardAnalysis` chosen.
  void finishWizard(wizardui::WizardDialog& dialog) {
    dialog.nextButton()->click();
    dialog.nextButton()->click();
    ASSERT_EQ(dialog.controller().current(), wizard::kAnalysisType);
    clickRadio(dialog, wizardAnalysis);
    for (int i = 0; i < 30 && dialog.controller().current() != wizard::kFinish; ++i) dialog.nextButton()->click();
    dialog.finishButton()->click();
  }

  std::filesystem::path folder = examples::valleyFolder();
  QStringList boxes;
  int summaries = 0;
  bool pressReturn = false;  // every box is answered with Return in place of closing it
  QStringList typed;         // the names the file dialogs are given, in turn
  bool namingFiles = false;  // a file dialog without a name left is cancelled, not recorded
  QStringList buttons;       // the buttons that answer the message boxes, in turn
  QString wizardAnalysis;    // the setup wizard, when it comes up, is finished with this type

 protected:
  QDir ini_ = testfolder::makeQDir();
  AppSettings settings_;
  std::unique_ptr<ProjectSource> projects_;
  std::unique_ptr<MainWindow> window_;
  runuitest::ModalDriver modals_;
};

// The example's own files may lie in a tree the tester cannot write: the wizard works on a copy.
TEST_F(AnalyzeInTheProgram, TheExampleOpensAndTheWizardChangesItsSummary) {
  ProjectWindows& project = open(folder / "valley.con");
  EXPECT_EQ(project.view().analysisField()->text(), "Partial CCA");
  EXPECT_EQ(project.view().pathField()->text(), "valley_species.dta");

  wizardAnalysis = "DCCA";
  project.view().optionsButton()->click();
  EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
  EXPECT_EQ(project.project().summaryInput().analysisType, 8);
  EXPECT_EQ(project.view().analysisField()->text(), "Partial DCCA");
  // The options end with the files an analysis writes.
  const QListWidget& options = *project.view().optionList();
  const int count = options.count();
  ASSERT_GE(count, 4);
  EXPECT_EQ(options.item(count - 4)->text(), "detrend by segments");
  EXPECT_EQ(options.item(count - 3)->text(), "Writes its report to the log (by way of print file valley.out)");
  EXPECT_TRUE(options.item(count - 2)->text().startsWith("Writes SOL file "));
  EXPECT_EQ(options.item(count - 1)->text(), "Writes environment-by-species table SPEC_ENV.TAB");
  EXPECT_TRUE(project.log().text().ends_with("] Settings changed\r\n"));
  EXPECT_TRUE(project.project().dirty());
}

TEST_F(AnalyzeInTheProgram, PutsTheEngineReportInTheLogAndScoresInTheSolFile) {
  ProjectWindows& project = open(folder / "valley.con");
  EXPECT_FALSE(project.view().grapherButton()->isEnabled());
  project.view().analyzeButton()->click();
  EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();

  const std::string& log = project.log().text();
  const auto running = log.find("] Running GRADIX:\r\n");
  const auto eigenvalues = log.find(" Eigenvalues");
  const auto succeeded = log.find("] GRADIX call succeeded\r\n");
  ASSERT_NE(running, std::string::npos) << log;
  ASSERT_NE(eigenvalues, std::string::npos) << log;
  ASSERT_NE(succeeded, std::string::npos) << log;
  EXPECT_TRUE(running < eigenvalues && eigenvalues < succeeded);
  ASSERT_TRUE(project.log().keptEngineOutput());
  EXPECT_NE(project.log().keptEngineOutput()->find(" Eigenvalues"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder / "valley.out"));

  EXPECT_TRUE(run::solutionHasResults(folder / "valley.sol"));
  EXPECT_NE(testfolder::read(folder / "valley.sol").find("\n Samp: Sample scores"), std::string::npos);
  // Fresh results let the graphing program start; no selection ran, so there is no summary.
  EXPECT_TRUE(project.view().grapherButton()->isEnabled());
  EXPECT_FALSE(project.view().fsSummaryButton()->isEnabled());
}

TEST_F(AnalyzeInTheProgram, AnAutomaticSelectionEnablesItsSummary) {
  gradwin::ProjectSettings selection = runtest::valleySelection(true, true, 2);
  testfolder::write(folder / "selection.con", conFileText(selection));
  ProjectWindows& project = open(folder / "selection.con");
  EXPECT_FALSE(project.view().fsSummaryButton()->isEnabled());
  project.view().analyzeButton()->click();
  ASSERT_TRUE(project.log().text().ends_with("] GRADIX call succeeded\r\n")) << project.log().text();
  ASSERT_TRUE(project.view().fsSummaryButton()->isEnabled());
  project.view().fsSummaryButton()->click();
  EXPECT_EQ(summaries, 1);
  EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

}  // namespace
}  // namespace gradwin

namespace gradwin {
namespace {

// A failed Analyze leaves the reason its boxes gave in the log, so a saved log tells why the
// run is missing.
TEST_F(AnalyzeInTheProgram, AFailedAnalyzeLeavesItsReasonInTheLog) {
  ProjectWindows& project = open(folder / "valley.con");
  std::filesystem::rename(folder / "valley_env.dta", folder / "moved.dta");
  project.view().analyzeButton()->click();
  ASSERT_EQ(boxes.size(), 2) << boxes.join('|').toStdString();
  const std::string& log = project.log().text();
  for (const QString& box : boxes) {
    std::string line = box.toStdString();
    for (char& c : line)
      if (c == '\n') c = ' ';
    EXPECT_NE(log.find("] " + line + "\r\n"), std::string::npos) << line << "\n" << log;
  }
  EXPECT_TRUE(boxes[0].contains("environmental data file inaccessible")) << boxes[0].toStdString();
  EXPECT_NE(log.find("] [1450] Project settings not consistent\r\n["), std::string::npos);
  EXPECT_TRUE(log.ends_with("] GRADIX call failed\r\n")) << log;
}

// A run that stops before the engine reports, or with no report at all, leaves its reason in the
// log too: the engine's words where another run holds the project, and the answer that
// stopped it where the user would not have a project changed on disk replaced.
TEST_F(AnalyzeInTheProgram, ARunStoppedWithoutAReportLogsWhy) {
  ProjectWindows& project = open(folder / "valley.con");
  {
    const int lock = ::open((folder / ".gradix-run.lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    ASSERT_EQ(::write(lock, "gradix run of first.con (process 1)\n", 36), 36);
    project.view().analyzeButton()->click();
    ::close(lock);
  }
  const std::string& log = project.log().text();
  EXPECT_NE(log.find("Another run writes the outputs of " + folder.string() +
                     ": gradix run of first.con (process 1): the run is not started\r\n"),
            std::string::npos)
      << log;
  EXPECT_TRUE(log.ends_with("] GRADIX call failed\r\n")) << log;

  testfolder::write(folder / "valley.con", testfolder::read(folder / "valley.con") + "\n");
  boxes.clear();
  project.view().analyzeButton()->click();
  ASSERT_FALSE(boxes.isEmpty());
  EXPECT_TRUE(boxes.back().contains("has changed on disk")) << boxes.join("|").toStdString();
  const std::string& after = project.log().text();
  EXPECT_NE(after.find("has changed on disk since this window opened or saved it"), std::string::npos) << boxes.join("|").toStdString()
      << after;
  EXPECT_TRUE(after.ends_with("] GRADIX call failed\r\n")) << after;
}

// A data file changed on disk after the project was opened: Analyze counts it again, the
// project window shows the new count, and the log says what changed.
TEST_F(AnalyzeInTheProgram, AnalyzeCountsADataFileChangedOnDiskAgain) {
  ProjectSettings dca = examples::valleyBase();
  testfolder::write(folder / "dca.con", conFileText(dca));
  ProjectWindows& project = open(folder / "dca.con");
  EXPECT_EQ(project.view().samplesField()->text(), "30");
  // The species data without its last sample.
  std::string data = testfolder::read(folder / "valley_species.dta");
  const auto last = data.find("\n   30 ");
  ASSERT_NE(last, std::string::npos);
  data.erase(last + 1, data.find("\n    0 ") - last);
  data.replace(data.find("R29     R30"), 11, "R29");
  testfolder::write(folder / "valley_species.dta", data);

  project.view().analyzeButton()->click();
  EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
  EXPECT_EQ(project.view().samplesField()->text(), "29");
  const std::string& log = project.log().text();
  EXPECT_NE(log.find("] Data file valley_species.dta now holds 29 samples and 32 species (30 and 32 when the project "
                     "was set up)\r\n"),
            std::string::npos)
      << log;
  EXPECT_TRUE(log.ends_with("] GRADIX call succeeded\r\n")) << log;
}

// A project file that cannot be parsed says why and opens no window: a save would write the
// partly read record over the user's file.
TEST_F(AnalyzeInTheProgram, AProjectFileThatFailsToParseOpensNoWindow) {
  const std::string text = "    9 = not a first line\n";
  testfolder::write(folder / "broken.con", text);
  EXPECT_FALSE(window_->openProject(QString::fromStdString((folder / "broken.con").string())));
  EXPECT_TRUE(window_->projects().empty());
  EXPECT_TRUE(window_->mdiArea()->subWindowList().isEmpty());
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_TRUE(boxes[0].contains(QString::fromStdString("Error parsing project file\n\"" + (folder / "broken.con").string() +
                                                         "\":\nInvalid first line")))
      << boxes[0].toStdString();
  EXPECT_EQ(testfolder::read(folder / "broken.con"), text);
}

// Two projects in one folder and an initialization file whose table line names the other's CON
// file, which the engine stops on: with both open before that file came, Analyze refuses the
// table as the other window's CON file, which stays as it was; the project then no longer opens,
// and the box names the initialization file's line. Named as the other's SOL file once that
// project has run, the table stops the open the same way.
TEST_F(AnalyzeInTheProgram, ATableNamedAsAnotherProjectsFileIsRefused) {
  gradwin::ProjectSettings a = runtest::named("rda_partial_products"), b = runtest::named("ca_weights_deletions");
  a.solFile = "A.sol";
  b.solFile = "B.sol";
  b.printFile = "B.out";
  testfolder::write(folder / "A.con", conFileText(a));
  testfolder::write(folder / "B.con", conFileText(b));
  ProjectWindows& first = open(folder / "A.con");
  ProjectWindows& second = open(folder / "B.con");
  ASSERT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
  testfolder::write(folder / "GRADIX.INI", initext::iniNamingTable("B.con"));
  const std::string other = testfolder::read(folder / "B.con");
  first.view().analyzeButton()->click();
  ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
  EXPECT_TRUE(boxes[0].contains("/B.con is the CON file of the project B.con, open in this program: it is not written"))
      << boxes[0].toStdString();
  EXPECT_EQ(testfolder::read(folder / "B.con"), other);

  ReaderLibrary reader;
  RecordingBoxes recorded;
  const ConDocumentProject again((folder / "A.con").string(), recorded, nullptr, &reader, {});
  EXPECT_FALSE(again.opened());
  ASSERT_EQ(recorded.boxes.size(), 1u);
  EXPECT_NE(recorded.boxes[0].text.find("environment-by-species table (named by value line 31 of "),
            std::string::npos)
      << recorded.boxes[0].text;
  EXPECT_NE(recorded.boxes[0].text.find(
                "/B.con exists and is not a GRADIX environment-by-species table: it is not replaced"),
            std::string::npos)
      << recorded.boxes[0].text;
  EXPECT_EQ(testfolder::read(folder / "B.con"), other);

  // The table named as the SOL file of a project that has run: the open stops as the engine
  // would, rather than a run that writes no table and says it succeeded.
  first.discard();
  testfolder::write(folder / "GRADIX.INI", initext::iniNamingTable("B.tab"));
  second.view().analyzeButton()->click();
  ASSERT_TRUE(run::solutionHasResults(folder / "B.sol")) << boxes.join('|').toStdString();
  testfolder::write(folder / "GRADIX.INI", initext::iniNamingTable("B.sol"));
  const std::string solution = testfolder::read(folder / "B.sol");
  RecordingBoxes refused;
  const ConDocumentProject stopped((folder / "A.con").string(), refused, nullptr, &reader, {});
  EXPECT_FALSE(stopped.opened());
  ASSERT_EQ(refused.boxes.size(), 1u);
  EXPECT_NE(refused.boxes[0].text.find("/B.sol exists and is not a GRADIX environment-by-species table (it is a GRADIX SOL file): it is not replaced"),
            std::string::npos)
      << refused.boxes[0].text;
  EXPECT_EQ(testfolder::read(folder / "B.sol"), solution);
}

// Two projects of one folder, both open, with the outputs they are made with: each runs as the
// engine runs it. Neither holds the print file, which Analyze removes, nor a table it does not
// stand or write; a CA asks before it replaces the CCA's table by one without a table.
TEST_F(AnalyzeInTheProgram, TwoProjectsOfOneFolderEachAnalyzeWhileBothAreOpen) {
  gradwin::ProjectSettings ca = examples::valleyBase(), cca = examples::valleyCca(), partial = runtest::partialCca();
  ca.analysisType = 4;
  ca.solFile = "ca.sol";
  cca.solFile = "cca.sol";
  partial.solFile = "partial.sol";
  const struct {
    const char* what;
    bool ini;
    gradwin::ProjectSettings first, second;
    bool asked;  // the second asks about the first one's table
  } cases[] = {
      {"a CCA, then a CA, beside GRADIX.INI", true, cca, ca, true},
      {"a CA, then a partial CCA, without GRADIX.INI", false, ca, partial, false},
      {"a partial CCA, then a CA, without GRADIX.INI", false, partial, ca, true},
  };
  for (auto c : cases) {
    const std::filesystem::path dir = examples::valleyFolder();
    if (c.ini) testfolder::write(dir / "GRADIX.INI", examples::initializationFile({}));
    testfolder::write(dir / "p1.con", conFileText(c.first));
    testfolder::write(dir / "p2.con", conFileText(c.second));
    ProjectWindows& first = open(dir / "p1.con");
    ProjectWindows& second = open(dir / "p2.con");
    boxes.clear();
    buttons = {"Yes"};
    first.view().analyzeButton()->click();
    second.view().analyzeButton()->click();
    ASSERT_EQ(boxes.size(), c.asked ? 1 : 0) << c.what << ": " << boxes.join('|').toStdString();
    if (c.asked) {
      EXPECT_TRUE(boxes[0].startsWith("Environment-by-species table, which this analysis without environmental variables "
                                      "replaces by one without a table"))
          << c.what << ": " << boxes[0].toStdString();
    }
    EXPECT_TRUE(first.log().text().ends_with("] GRADIX call succeeded\r\n")) << c.what << first.log().text();
    EXPECT_TRUE(second.log().text().ends_with("] GRADIX call succeeded\r\n")) << c.what << second.log().text();
    EXPECT_FALSE(std::filesystem::exists(dir / "gradix.out")) << c.what;
  }
}

// A save that fails before the run stops it: one box names the file and the reason, and the
// engine never runs on the CON file of an earlier save.
TEST_F(AnalyzeInTheProgram, AnalyzeAfterAFailedSaveDoesNotCallTheEngine) {
  ProjectWindows& project = open(folder / "valley.con");
  std::filesystem::remove(folder / "valley.con");
  std::filesystem::create_directories(folder / "valley.con" / "in-the-way");
  project.view().analyzeButton()->click();
  ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
  EXPECT_TRUE(boxes[0].contains("Cannot save the project:\n" + QString::fromStdString((folder / "valley.con").string()) +
                                " is a folder"))
      << boxes[0].toStdString();
  EXPECT_TRUE(project.log().text().ends_with("] GRADIX call failed\r\n"));
  EXPECT_FALSE(project.log().keptEngineOutput());
  EXPECT_FALSE(run::solutionHasResults(folder / "valley.sol"));
}

}  // namespace
}  // namespace gradwin

namespace gradwin {
namespace {

// A received project whose SOL file is a link out of its folder, to a file not made yet:
// Analyze writes nothing there before the question, and Return at the question answers No.
TEST_F(AnalyzeInTheProgram, ReturnAtTheOutputQuestionWritesNothingOutside) {
  // A link that the project's open would refuse, put there after it opened.
  ProjectWindows& project = open(folder / "valley.con");
  const std::filesystem::path elsewhere = testfolder::make() / "nologin";
  std::filesystem::remove(folder / "valley.sol");
  std::filesystem::create_symlink(elsewhere, folder / "valley.sol");
  pressReturn = true;
  project.view().analyzeButton()->click();
  ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
  EXPECT_TRUE(boxes[0].contains("nologin, which does not exist")) << boxes[0].toStdString();
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(elsewhere)));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "valley.sol"));
  EXPECT_FALSE(project.log().keptEngineOutput());
}

}  // namespace
}  // namespace gradwin

namespace gradwin {
namespace {

// A CON file open in the window whose name another process then turns into a link to a file of
// the user's outside the folder, or makes read-only: Analyze and Save of the changed project
// write nothing, each box names the link and where it leads (or the read-only state), and the
// user's file stays whole.
TEST_F(AnalyzeInTheProgram, AnalyzeAndSaveRefuseACONRepointedOrMadeReadOnly) {
  namespace fs = std::filesystem;
  const fs::path home = testfolder::make() / "home";
  fs::create_directories(home);
  const fs::path thesis = home / "thesis.txt";
  testfolder::write(thesis, "my thesis\n");
  const std::string text = testfolder::read(folder / "valley.con");
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> plant;
    std::function<std::string(const fs::path&)> refusal;
  };
  const Case cases[] = {
      {"linked.con",
       [&](const fs::path& con) {
         fs::remove(con);
         fs::create_symlink(thesis, con);
       },
       [&](const fs::path& con) {
         return con.string() + " (a link to " + thesis.string() +
                ") is not what this window opened or saved, the file " + con.string() + ": it is not written";
       }},
      {"readonly.con",
       [](const fs::path& con) {
         fs::permissions(con, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       [](const fs::path& con) { return con.string() + " is read-only"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path con = folder / c.name;
    testfolder::write(con, text);
    ProjectWindows& project = open(con);
    wizardAnalysis = "DCCA";
    project.view().optionsButton()->click();
    wizardAnalysis.clear();
    ASSERT_TRUE(project.project().dirty());
    c.plant(con);
    boxes.clear();
    project.view().analyzeButton()->click();
    ASSERT_TRUE(window_->action(24333)->isEnabled());  // Save
    window_->action(24333)->trigger();
    const QString refused = "Cannot save the project:\n" + QString::fromStdString(c.refusal(con));
    ASSERT_EQ(boxes.size(), 2) << boxes.join('|').toStdString();
    for (const QString& box : boxes) EXPECT_EQ(box.toStdString(), refused.toStdString());
    EXPECT_EQ(testfolder::read(thesis), "my thesis\n");
    EXPECT_EQ(testfolder::read(con), c.name == std::string("linked.con") ? "my thesis\n" : text);
    EXPECT_FALSE(project.log().keptEngineOutput());
    // The next case's project writes the same outputs, which no run writes while this one is open.
    project.discard();
  }
}

}  // namespace
}  // namespace gradwin

namespace gradwin {
namespace {

// The box of a save refused because the name is a file of an open project, as shown.
QString projectFileRefusal(const std::filesystem::path& path, const char* role, const char* project) {
  return "Cannot save as\n" + QString::fromStdString(path.string()) + "\nwhich is the " + role + " of the project " +
         project + ", open in this program.\nChoose another name.";
}

// Save As given the project's own species data, and Rename Solution File given it after No to
// the question before the results are replaced: each refuses it naming its role, before any
// question and before the project keeps the name, and the data stay whole. The project still
// names its SOL file, and the next Analyze runs.
TEST_F(AnalyzeInTheProgram, SavesAndRenameSolutionFileRefuseTheProjectsOwnData) {
  ProjectWindows& project = open(folder / "valley.con");
  namingFiles = true;
  const std::string species = testfolder::read(folder / "valley_species.dta");
  project.view().analyzeButton()->click();
  ASSERT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
  ASSERT_TRUE(run::solutionHasResults(folder / "valley.sol"));
  const std::string con = testfolder::read(folder / "valley.con");  // as the run saved it

  typed = {QString::fromStdString((folder / "valley_species.dta").string())};
  window_->action(24334)->trigger();  // Save As
  buttons = {"No"};
  typed = {QString::fromStdString((folder / "valley_species.dta").string())};
  project.view().analyzeButton()->click();
  const QString refused = projectFileRefusal(folder / "valley_species.dta", "species data file", "valley.con");
  ASSERT_EQ(boxes.size(), 3) << boxes.join('|').toStdString();
  EXPECT_EQ(boxes[0].toStdString(), refused.toStdString());
  EXPECT_TRUE(boxes[1].contains("already exists - overwrite it?")) << boxes[1].toStdString();
  EXPECT_EQ(boxes[2].toStdString(), refused.toStdString());
  EXPECT_EQ(testfolder::read(folder / "valley_species.dta"), species);
  EXPECT_EQ(testfolder::read(folder / "valley.con"), con);
  EXPECT_EQ(project.project().path(), (folder / "valley.con").string());
  EXPECT_TRUE(project.log().text().ends_with("] GRADIX not started: the user declined to write its output files\r\n"))
      << project.log().text();

  // The SOL file's question, then the table's.
  boxes.clear();
  buttons = {"Yes", "Yes"};
  project.view().analyzeButton()->click();
  ASSERT_EQ(boxes.size(), 2) << boxes.join('|').toStdString();
  EXPECT_TRUE(boxes[1].startsWith("Environment-by-species table written by this analysis")) << boxes[1].toStdString();
  EXPECT_TRUE(project.log().text().ends_with("] GRADIX call succeeded\r\n")) << project.log().text();
}

}  // namespace
}  // namespace gradwin

namespace gradwin {
namespace {

// Samples of the large table: the users of the tests hold its check until they have acted.
constexpr int kLargeSamples = 300;

// A folder with the bundled example's CON file whose species data are a simulated table of
// kLargeSamples samples and 800 species in full form (with environmental data and covariables
// of the same samples), a check of its data files that reports as it goes.
QString LargeProject(const QDir& folder) {
  namespace fs = std::filesystem;
  const fs::path at = folder.path().toStdString();
  const gradgen::Community community = gradgen::simulate({kLargeSamples, 800, 115, gradgen::Scale::Octaves, "large"});
  const std::pair<const char*, const gradgen::Table*> tables[] = {{"valley_species.dta", &community.species},
                                                                  {"valley_env.dta", &community.environment},
                                                                  {"valley_cov.dta", &community.covariables}};
  for (const auto& [name, table] : tables) {
    std::ofstream out(at / name, std::ios::binary);
    gradgen::writeDataFile(out, *table, gradgen::Form::Full);
  }
  fs::copy_file(GRADIX_EXAMPLES_DIR "/valley.con", at / "valley.con");
  return folder.filePath("valley.con");
}

struct LargeProjectWindow {
  LargeProjectWindow()
      : projects(makeProjectSource([this](const LogBox& box) {
                                     boxes.push_back(box.text);
                                     return LogAnswer::Ok;
                                   },
                                   {})),
        window(settings, [this](const std::string& path) { return projects->open(path); },
               folder.filePath("GradWin.ini"), folder.filePath("help").toStdString()),
        path(LargeProject(folder)) {
    window.resize(900, 640);
    window.show();
  }

  QDir folder = testfolder::makeQDir();
  AppSettings settings;
  std::vector<std::string> boxes;
  std::unique_ptr<ProjectSource> projects;
  MainWindow window;
  QString path;
};

}  // namespace

// While a project's data files are read the windows take nothing: a double-click on Open and
// on New in the tool bar, Ctrl+O and a close, as the system delivers them. The one project opens
// with its counts, and no dialog or box came up.
TEST(ConDocumentProjectTest, AProjectIsReadBesideWindowsThatTakeNoInput) {
  LargeProjectWindow w;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
  QStringList modals;
  platformtest::RestlessUser user(
      w.window,
      [&] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && !qobject_cast<platform::WorkProgressBox*>(modal)) {
          modals << modal->windowTitle();
          modal->close();
        }
        for (int command : {24332, 24331})
          platformtest::doubleClickThroughWindow(*w.window.toolBar()->widgetForAction(w.window.action(command)));
        platformtest::keyThroughWindow(w.window, Qt::Key_O, Qt::ControlModifier);
        w.window.close();
      },
      40, 240000);
  user.start();
  EXPECT_TRUE(w.window.openProject(w.path));
  user.stop();
  EXPECT_GT(user.rounds(), 5);
  EXPECT_TRUE(user.sawProgress());
  EXPECT_TRUE(modals.isEmpty()) << modals.join(" | ").toStdString();
  EXPECT_TRUE(w.boxes.empty()) << w.boxes.front();
  EXPECT_TRUE(w.window.isVisible());
  ASSERT_EQ(w.window.projects().size(), 1u);
  EXPECT_EQ(w.window.projects().front()->project().summaryInput().nSamples, kLargeSamples);
  EXPECT_TRUE(w.window.findChildren<platform::WorkProgressBox*>().empty());
}

// Cancel in the progress box while the data files are read opens nothing and says nothing; the
// windows take input again.
TEST(ConDocumentProjectTest, CancelWhileAProjectIsReadOpensNothing) {
  LargeProjectWindow w;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
  platformtest::CancellingUser user(w.window);
  EXPECT_FALSE(w.window.openProject(w.path));
  EXPECT_TRUE(user.pressed());
  EXPECT_TRUE(w.window.projects().empty());
  EXPECT_TRUE(w.boxes.empty()) << w.boxes.front();
  EXPECT_TRUE(w.window.findChildren<platform::WorkProgressBox*>().empty());
  EXPECT_TRUE(w.window.openProject(QStringLiteral(GRADIX_EXAMPLES_DIR "/valley.con")));
}

}  // namespace gradwin
