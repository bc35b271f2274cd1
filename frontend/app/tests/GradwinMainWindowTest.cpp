#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QPointer>
#include <QHelpEvent>
#include <QTextBrowser>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTextBlock>
#include <QTest>
#include <QWhatsThis>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <map>

#include <filesystem>
#include <functional>

#include "testing/ChooseFile.h"
#include "log/LogView.h"
#include "dialogs/MessageBox.h"
#include "app/GradwinMainWindow.h"
#include "app/OptionsDialog.h"
#include "app/ProjectPort.h"
#include "app/ProjectView.h"
#include "app/ProjectWindows.h"
#include "testing/KnownFileSamples.h"
#include "testing/SaveDialogAnswers.h"
#include "testing/SaveTraps.h"
#include "testing/SystemInput.h"
#include "testing/TempFolder.h"

namespace gradwin {
namespace {

// What the fake projects of a test did.
struct ProjectRecord {
  std::vector<std::string> saves;  // the paths saved to
  int runs = 0;
  bool failSaves = false;
  bool cancelWizard = false;
  RunEnd runEnd = RunEnd::Succeeded;  // how each run ends
  std::string report;                 // what each run hands to the log; empty: nothing
  bool changedOnDisk = false;  // another window or program saved over the project's file
  std::string refusedPath;     // a name the project is never saved as
};

// A project whose wizard turns it into a principal components analysis and changes it.
class WizardProject : public ProjectPort {
 public:
  WizardProject(std::string path, ProjectRecord& record) : path_(std::move(path)), record_(record) {}
  std::string path() const override { return path_; }
  std::string title() const override { return std::filesystem::path(path_).filename().string(); }
  bool dirty() const override { return dirty_; }
  bool consistent() override { return true; }
  std::vector<engine::ProjectFile> ownFiles() const override {
    std::vector<engine::ProjectFile> files;
    if (!path_.empty()) files.push_back({path_, engine::ProjectFileRole::ConFile, title()});
    for (const auto& [file, role] : dataFiles) files.push_back({file, role, title()});
    return files;
  }
  ProjectSummaryInput summaryInput() const override {
    ProjectSummaryInput in;
    in.hasPath = !path_.empty();
    in.analysisType = analysisType;
    return in;
  }
  bool saveAs(const std::string& path) override {
    if (record_.failSaves) return false;
    path_ = path;
    dirty_ = false;
    record_.saves.push_back(path);
    return true;
  }
  bool changedOnDisk(const std::string&) const override { return record_.changedOnDisk; }
  std::string saveRefusal(const std::string& path) const override {
    return path == record_.refusedPath ? path + " is read-only" : std::string();
  }
  WizardEnd runSetupWizard(QWidget*, const NameRefusal&) override {
    if (record_.cancelWizard) return WizardEnd::Cancelled;
    analysisType = 1;
    dirty_ = true;
    return path_.empty() ? WizardEnd::FinishedNeedsName : WizardEnd::Finished;
  }
  RunEnd analyze(const RunHost& host) override {
    if (!host.save()) return RunEnd::Failed;
    ++record_.runs;
    if (!record_.report.empty()) host.appendEngineOutput(record_.report);
    return record_.runEnd;
  }
  void showSelectionSummary(QWidget*, const std::optional<std::string>&) override {}
  bool readyForGrapher() override { return false; }
  int analysisType = 7;
  std::vector<std::pair<std::string, engine::ProjectFileRole>> dataFiles;  // beside its CON file

 private:
  std::string path_;
  ProjectRecord& record_;
  bool dirty_ = false;
};

// Clicks the button of that text (without its "&") on the modal window now up.
bool clickButton(const QString& text) {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return false;
  for (QPushButton* button : modal->findChildren<QPushButton*>())
    if (button->text().remove('&') == text) {
      button->click();
      return true;
    }
  return false;
}


class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest()
      : window(settings, [this](const std::string& path) { return std::make_unique<WizardProject>(path, record); },
               folder.filePath("GradWin.ini"), GRADIX_SOURCE_DIR "/frontend/app/help") {
    window.resize(900, 640);
    window.show();
  }

  // Answers each message box with the button its text asks for, recording the texts.
  void answerBoxes(std::function<QString(const QString&)> answer) {
    connect_ = std::make_unique<QTimer>();
    QObject::connect(connect_.get(), &QTimer::timeout, [this, answer] {
      auto* box = qobject_cast<platform::MessageBox*>(QApplication::activeModalWidget());
      if (!box || box == last_) return;
      last_ = box;
      shown << box->text();
      QPushButton* no = box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::No);
      noByDefault << (no && no->isDefault());
      clickButton(answer(box->text()));
    });
    connect_->start(10);
  }

  QDir folder = testfolder::makeQDir();
  ProjectRecord record;
  AppSettings settings;
  MainWindow window;
  QStringList shown;
  QList<bool> noByDefault;  // of each box shown: a single Return answers No

 private:
  std::unique_ptr<QTimer> connect_;
  QPointer<QWidget> last_;
};

TEST_F(MainWindowTest, AnExampleProjectOpensItsTwoWindows) {
  const QString path = QStringLiteral(GRADIX_EXAMPLES_DIR "/valley.con");
  ASSERT_TRUE(window.openProject(path));
  ASSERT_EQ(window.projects().size(), 1u);
  ProjectWindows* project = window.projects().front();
  EXPECT_EQ(project->projectWindow()->windowTitle(), "Project: valley.con");
  EXPECT_EQ(project->logWindow()->windowTitle(), "Log: valley.con");
  EXPECT_EQ(window.mdiArea()->subWindowList().size(), 2);
  EXPECT_TRUE(project->logView().toPlainText().contains("] Log file created"));
  EXPECT_FALSE(project->log().changed());
  EXPECT_EQ(window.recentFiles().first(), path);
}

// A dropped project is opened where it is: the source hears it was copied (a file manager told
// "moved" would remove the user's file), and a source that offers only a move is refused.
TEST_F(MainWindowTest, ADroppedFileIsTakenAsACopyNeverMoved) {
  QMimeData dragged;
  dragged.setUrls({QUrl::fromLocalFile(QStringLiteral(GRADIX_EXAMPLES_DIR "/valley.con"))});
  const struct {
    Qt::DropActions offered;
    bool taken;
  } cases[] = {{Qt::MoveAction, false}, {Qt::CopyAction | Qt::MoveAction, true}};
  for (const auto& c : cases) {
    // Shift held asks for a move where the source offers both.
    QDragEnterEvent enter(QPoint(1, 1), c.offered, &dragged, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_EQ(enter.isAccepted(), c.taken);
    QDragMoveEvent move(QPoint(2, 2), c.offered, &dragged, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&window, &move);
    EXPECT_EQ(move.isAccepted(), c.taken);
    QDropEvent drop(QPointF(2, 2), c.offered, &dragged, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&window, &drop);
    EXPECT_EQ(drop.isAccepted(), c.taken);
    if (c.taken) {
      EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
      EXPECT_EQ(move.dropAction(), Qt::CopyAction);
      EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    }
    EXPECT_EQ(window.projects().size(), c.taken ? 1u : 0u);
  }
}

// A file that is no project says so, naming it, whichever way it is opened: File > Open with its
// name typed, a hand-over from another start, a drop, and Recent Files.
TEST_F(MainWindowTest, AFileThatIsNoProjectIsRefusedWithItsNameWheneverItIsOpened) {
  const QString data = folder.filePath("valley_env.dta");
  QFile file(data);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const QString refused = "Cannot open " + data + ": it is not a Gradix project file (.CON)";
  QTimer dialogs;
  QObject::connect(&dialogs, &QTimer::timeout, [&data] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) platformtest::chooseFile(*dialog, data);
  });
  dialogs.start(10);
  answerBoxes([](const QString&) { return QString("OK"); });

  window.action(24332)->trigger();
  window.receiveHandOver(data);
  QMimeData dragged;
  dragged.setUrls({QUrl::fromLocalFile(data)});
  // The application hands a drop only to the window that took the drag's entry.
  QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &drop);
  EXPECT_EQ(shown, QStringList(3, refused)) << shown.join('|').toStdString();
  EXPECT_TRUE(window.projects().empty());

  // A list kept from an earlier run.
  QSettings(folder.filePath("Kept.ini"), QSettings::IniFormat).setValue("Recent File List/File1", data);
  MainWindow kept(settings, [this](const std::string& path) { return std::make_unique<WizardProject>(path, record); },
                  folder.filePath("Kept.ini"), GRADIX_SOURCE_DIR "/frontend/app/help");
  ASSERT_EQ(kept.recentFiles(), QStringList{data});
  for (QMenu* menu : kept.findChildren<QMenu*>())
    if (menu->title() == "Recent &Files") menu->actions().front()->trigger();
  EXPECT_EQ(shown, QStringList(4, refused)) << shown.join('|').toStdString();
}

// The recent-files list is kept in a settings store that says when its file cannot be written.
TEST_F(MainWindowTest, TheRecentFilesListIsKeptInACheckedStore) {
  ASSERT_TRUE(window.openProject(folder.filePath("valley.con")));
  ASSERT_TRUE(window.recentFilesStore().sync());
  EXPECT_EQ(QSettings(folder.filePath("GradWin.ini"), QSettings::IniFormat).value("Recent File List/File1").toString(),
            folder.filePath("valley.con"));

  QFile inTheWay(folder.filePath("in-the-way"));  // a file where the list's folder would be
  ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
  inTheWay.close();
  MainWindow unwritable(settings,
                        [this](const std::string& path) { return std::make_unique<WizardProject>(path, record); },
                        folder.filePath("in-the-way/GradWin.ini"), GRADIX_SOURCE_DIR "/frontend/app/help");
  ASSERT_TRUE(unwritable.openProject(folder.filePath("valley.con")));
  EXPECT_FALSE(unwritable.recentFilesStore().sync());
  EXPECT_EQ(unwritable.recentFilesStore().path(), folder.filePath("in-the-way/GradWin.ini"));
}

// A list that could not be read at the start is not replaced by the files of the run: once it
// can be read, they go ahead of it.
TEST_F(MainWindowTest, ARecentFilesListReadLateKeepsItsFilesBehindThoseOfTheRun) {
  const QString list = folder.filePath("Late.ini");
  ASSERT_TRUE(QDir().mkpath(list));  // a folder where the list would be
  MainWindow late(settings, [this](const std::string& path) { return std::make_unique<WizardProject>(path, record); },
                  list, GRADIX_SOURCE_DIR "/frontend/app/help");
  ASSERT_FALSE(late.recentFilesStore().available());
  ASSERT_TRUE(QDir(list).removeRecursively());
  QSettings(list, QSettings::IniFormat).setValue("Recent File List/File1", "/earlier/kept.con");
  ASSERT_TRUE(late.openProject(folder.filePath("valley.con")));
  EXPECT_EQ(late.recentFiles(), (QStringList{folder.filePath("valley.con"), "/earlier/kept.con"}));
  EXPECT_EQ(QSettings(list, QSettings::IniFormat).value("Recent File List/File2").toString(), "/earlier/kept.con");
}

// A list that still cannot be read when the run opens a project, and can at the exit, is
// merged there: the exit's write puts the run's files ahead of it, never in its place.
TEST_F(MainWindowTest, ARecentFilesListReadOnlyAtTheExitKeepsItsFiles) {
  const QString list = folder.filePath("Exit.ini");
  ASSERT_TRUE(QDir().mkpath(list));  // a folder where the list would be
  MainWindow late(settings, [this](const std::string& path) { return std::make_unique<WizardProject>(path, record); },
                  list, GRADIX_SOURCE_DIR "/frontend/app/help");
  ASSERT_TRUE(late.openProject(folder.filePath("valley.con")));
  ASSERT_TRUE(late.recentFilesStore().hasChanges());  // its write failed
  ASSERT_TRUE(QDir(list).removeRecursively());
  {
    QSettings stored(list, QSettings::IniFormat);
    stored.setValue("Recent File List/File1", "/earlier/first.con");
    stored.setValue("Recent File List/File2", "/earlier/second.con");
  }
  late.mergeRecentIntoStore();  // as the exit does before it writes
  ASSERT_TRUE(late.recentFilesStore().sync());
  const QSettings written(list, QSettings::IniFormat);
  EXPECT_EQ(written.value("Recent File List/File1").toString(), folder.filePath("valley.con"));
  EXPECT_EQ(written.value("Recent File List/File2").toString(), "/earlier/first.con");
  EXPECT_EQ(written.value("Recent File List/File3").toString(), "/earlier/second.con");
}

TEST_F(MainWindowTest, TheLogWindowRefusesToCloseWhileItsProjectIsOpen) {
  ASSERT_TRUE(window.openProject(QStringLiteral(GRADIX_EXAMPLES_DIR "/valley.con")));
  ProjectWindows* project = window.projects().front();
  QString shown;
  QTimer::singleShot(0, [&shown] {
    if (auto* box = qobject_cast<platform::MessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->reject();
    }
  });
  EXPECT_FALSE(project->logWindow()->close());
  EXPECT_EQ(shown, "[1104]\nCannot close log window\nClose the project view window");
  EXPECT_EQ(window.mdiArea()->subWindowList().size(), 2);

  EXPECT_TRUE(project->projectWindow()->close());  // the log is unchanged: no question
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.projects().empty());
  EXPECT_TRUE(window.mdiArea()->subWindowList().isEmpty());
}

TEST_F(MainWindowTest, TheWizardFromTheProjectViewChangesTheSummary) {
  ASSERT_TRUE(window.openProject(QStringLiteral(GRADIX_EXAMPLES_DIR "/valley.con")));
  ProjectWindows* project = window.projects().front();
  EXPECT_EQ(project->view().analysisField()->text(), "DCA");
  project->view().optionsButton()->click();
  EXPECT_EQ(project->view().analysisField()->text(), "PCA");
  EXPECT_EQ(project->view().optionList()->item(0)->text().toStdString(), "Scaling:Inter-species distances (biplot)");
  EXPECT_TRUE(project->log().text().ends_with("] Settings changed\r\n"));
  EXPECT_TRUE(project->view().analyzeButton()->isEnabled());
  EXPECT_FALSE(project->view().grapherButton()->isEnabled());
}

TEST_F(MainWindowTest, ToolBarOrderAndAccelerators) {
  std::vector<int> order;
  for (QAction* act : window.toolBar()->actions()) order.push_back(act->isSeparator() ? 0 : act->data().toInt());
  EXPECT_EQ(order, (std::vector<int>{24331, 24332, 24333, 24334, 0, 24322, 24323, 24324, 0, 24321, 0, 24351, 24353, 0,
                                     52, 100, 0, 24337, 24340, 0, 2001, 9018}));
  const std::pair<int, const char*> keys[] = {
      {24331, "Ctrl+N"}, {24332, "Ctrl+O"},   {24333, "Ctrl+V"},  {3, "Ctrl+L"},         {24337, "Ctrl+P"},
      {24310, "Ctrl+X"}, {24321, "Alt+Backspace"}, {24322, "Shift+Del"}, {24323, "Ctrl+Ins"}, {24324, "Shift+Ins"},
      {24326, "Ctrl+Del"}, {51, "Ctrl+S"},    {52, "Ctrl+A"},     {4, "Ctrl+C"},         {100, "F3"}};
  for (const auto& [id, key] : keys) {
    ASSERT_NE(window.action(id), nullptr) << id;
    EXPECT_EQ(window.action(id)->shortcut(), QKeySequence(key)) << id;
  }
  EXPECT_EQ(window.action(24333)->statusTip(), "Save analysis options in Gradix project file (.CON)");
}

TEST_F(MainWindowTest, HelpOnAControlOpensItsTopicOrSaysThereIsNone) {
  ASSERT_TRUE(window.openProject(QStringLiteral(GRADIX_EXAMPLES_DIR "/valley.con")));
  ProjectView& view = window.projects().front()->view();
  QHelpEvent onOptions(QEvent::WhatsThis, QPoint(1, 1), QPoint(1, 1));
  QApplication::sendEvent(view.optionsButton(), &onOptions);
  ASSERT_NE(window.help().window(), nullptr);
  EXPECT_TRUE(window.help().window()->shownText().contains("Opens the setup wizard"));

  QString shown;
  QTimer::singleShot(0, [&shown] {
    if (auto* box = qobject_cast<platform::MessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->reject();
    }
  });
  QHelpEvent onTitle(QEvent::WhatsThis, QPoint(1, 1), QPoint(1, 1));
  QApplication::sendEvent(window.toolBar(), &onTitle);
  EXPECT_EQ(shown, "There is no information available\n for the item you clicked on!");
}

// The topic of "[1602] Line too long" gives the limit, why there is one (the reader's own, held by
// every program), and how to wrap a file.
TEST_F(MainWindowTest, TheLineTooLongTopicGivesTheLimitItsReasonAndTheRemedy) {
  window.help().showContext(3117);
  ASSERT_NE(window.help().window(), nullptr);
  const QString text = window.help().window()->shownText();
  for (const char* said : {"more than 1,048,576 characters", "Why there is a limit", "which the engine and",
                           "continuation lines", "merge it alone in gradmerg with a minimum occurrence of 0"})
    EXPECT_TRUE(text.contains(said)) << said << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains("longer than the reader accepts"));
}

// A dialog that answers "What's this" for its controls itself.
class OwnHelpDialog : public QDialog {
 public:
  using QDialog::QDialog;
  int answered = 0;

 protected:
  bool event(QEvent* e) override {
    if (e->type() != QEvent::WhatsThis) return QDialog::event(e);
    ++answered;
    return true;
  }
};

TEST_F(MainWindowTest, ADialogWithItsOwnTopicsAnswersForItsControls) {
  OwnHelpDialog dialog(&window);
  auto* button = new QPushButton(QStringLiteral("OK"), &dialog);
  dialog.show();
  bool boxShown = false;
  QTimer::singleShot(0, [&boxShown] {
    if (auto* box = qobject_cast<platform::MessageBox*>(QApplication::activeModalWidget())) {
      boxShown = true;
      box->reject();
    }
  });
  QHelpEvent onButton(QEvent::WhatsThis, QPoint(1, 1), QPoint(1, 1));
  QApplication::sendEvent(button, &onButton);
  QApplication::processEvents();
  EXPECT_EQ(dialog.answered, 1);
  EXPECT_FALSE(boxShown);
}

// F1 in a dialog presses its Help button (a disabled one does nothing), and in a dialog without
// one opens the contents.
TEST_F(MainWindowTest, F1InADialogPressesItsHelpButtonOrOpensTheContents) {
  std::vector<std::string> helped;
  OptionsDialog options(&window, settings, [&helped](int) { helped.push_back("options"); });
  platform::MessageBox box(&window, "GradWin", "Remove?", platform::MessageIcon::Question,
                           platform::MessageBox::Buttons::YesNo, [&helped] { helped.push_back("box"); });
  QDialog disabled(&window);
  auto* help = new QPushButton(QStringLiteral("&Help"), &disabled);
  help->setEnabled(false);
  QObject::connect(help, &QPushButton::clicked, [&helped] { helped.push_back("disabled"); });
  QDialog plain(&window);
  new QLineEdit(&plain);
  for (QDialog* dialog : {static_cast<QDialog*>(&options), static_cast<QDialog*>(&box), &disabled, &plain}) {
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    platformtest::keyThroughWindow(*dialog, Qt::Key_F1);
    dialog->hide();
  }
  EXPECT_EQ(helped, (std::vector<std::string>{"options", "box"}));
  ASSERT_NE(window.help().window(), nullptr);
  const QString shown = window.help().window()->shownText();
  window.help().showContents();
  EXPECT_EQ(shown, window.help().window()->shownText());
}

// Shift+F1 and clicks as the system delivers them, to the window before the widget: a click on a
// control shows its topic instead of acting, one on a place without a topic says so, and either
// click ends the mode, so that the box's button and the next click act again.
TEST_F(MainWindowTest, ContextHelpTakesOneRealClickThenClicksActAgain) {
  ASSERT_TRUE(window.openProject(QStringLiteral(GRADIX_EXAMPLES_DIR "/valley.con")));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ProjectView& view = window.projects().front()->view();
  int clicks = 0;
  QObject::connect(view.optionsButton(), &QPushButton::clicked, [&clicks] { ++clicks; });

  platformtest::keyThroughWindow(window, Qt::Key_F1, Qt::ShiftModifier);
  ASSERT_TRUE(QWhatsThis::inWhatsThisMode());
  platformtest::clickThroughWindow(*view.optionsButton());
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
  ASSERT_NE(window.help().window(), nullptr);
  EXPECT_TRUE(window.help().window()->shownText().contains("Opens the setup wizard"));
  window.help().quit();

  QString said;
  bool closedByItsButton = false;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<platform::MessageBox*>(QApplication::activeModalWidget());
    if (!box || !said.isEmpty()) return;
    said = box->text();
    platformtest::clickThroughWindow(*box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    closedByItsButton = !box->isVisible();
    box->reject();
  });
  answer.start(10);
  platformtest::keyThroughWindow(window, Qt::Key_F1, Qt::ShiftModifier);
  ASSERT_TRUE(QWhatsThis::inWhatsThisMode());
  platformtest::clickThroughWindow(*window.statusBar());
  EXPECT_EQ(said, "There is no information available\n for the item you clicked on!");
  EXPECT_TRUE(closedByItsButton);
  EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
  platformtest::clickThroughWindow(*view.optionsButton());
  EXPECT_EQ(clicks, 1);
}

TEST_F(MainWindowTest, HelpModeOnAMenuCommandShowsItsTopicInsteadOfRunningIt) {
  QAction* tile = window.action(24362);
  QMenu* menu = nullptr;
  for (QObject* owner : tile->associatedObjects())
    if (auto* found = qobject_cast<QMenu*>(owner)) menu = found;
  ASSERT_NE(menu, nullptr);
  bool ran = false;
  QObject::connect(tile, &QAction::triggered, [&ran] { ran = true; });

  QWhatsThis::enterWhatsThisMode();
  menu->popup(window.mapToGlobal(QPoint(40, 40)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(tile).center());
  EXPECT_FALSE(ran);
  EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
  EXPECT_FALSE(menu->isVisible());
  ASSERT_NE(window.help().window(), nullptr);
  EXPECT_TRUE(window.help().window()->shownText().startsWith("Tile command"));

  menu->popup(window.mapToGlobal(QPoint(40, 40)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(tile).center());
  EXPECT_TRUE(ran);
}

TEST_F(MainWindowTest, F3SwitchesBetweenAProjectsWindows) {
  ASSERT_TRUE(window.openProject(QStringLiteral(GRADIX_EXAMPLES_DIR "/valley.con")));
  ProjectWindows* project = window.projects().front();
  window.mdiArea()->setActiveSubWindow(project->projectWindow());
  window.action(100)->trigger();
  EXPECT_EQ(window.mdiArea()->activeSubWindow(), project->logWindow());
  window.action(100)->trigger();
  EXPECT_EQ(window.mdiArea()->activeSubWindow(), project->projectWindow());
  // The current folder follows the active project.
  EXPECT_EQ(QDir::currentPath(), QDir(QStringLiteral(GRADIX_EXAMPLES_DIR)).canonicalPath());
}

}  // namespace
}  // namespace gradwin

namespace gradwin {
namespace {

// The question names the project it asks about.
QString changedQuestion(const QString& path) {
  return "The Gradix project has been changed.\n\nDo you want to save the changes?\n\n" + path;
}

// A changed project asks before it closes, whichever command closes it; the log's own
// question comes after and is answered No here.
TEST_F(MainWindowTest, AChangedProjectAsksToBeSavedBeforeItCloses) {
  struct Case {
    const char* command;
    const char* answer;
    bool closes;
    std::size_t saves;
  };
  const Case cases[] = {{"Close", "Yes", true, 1},       {"Close", "No", true, 0},       {"Close", "Cancel", false, 0},
                        {"Close All", "Yes", true, 1},   {"Close All", "No", true, 0},   {"Close All", "Cancel", false, 0},
                        {"Exit", "Yes", true, 1},        {"Exit", "No", true, 0},        {"Exit", "Cancel", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.answer);
    record = {};
    shown.clear();
    window.show();
    ASSERT_TRUE(window.openProject(folder.filePath("valley.con")));
    ProjectWindows* project = window.projects().back();
    project->view().optionsButton()->click();  // the wizard changes the project
    ASSERT_TRUE(project->project().dirty());
    const QString question = changedQuestion(folder.filePath("valley.con"));
    answerBoxes([&](const QString& text) { return text == question ? QString(c.answer) : QString("No"); });
    const std::map<std::string, int> commands = {{"Close", 24339}, {"Close All", 24365}, {"Exit", 24310}};
    window.action(commands.at(c.command))->trigger();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.front(), question);
    EXPECT_EQ(window.projects().empty(), c.closes);
    EXPECT_EQ(record.saves.size(), c.saves);
    for (ProjectWindows* left : std::vector<ProjectWindows*>(window.projects())) {
      answerBoxes([](const QString&) { return QString("No"); });
      left->projectWindow()->close();
    }
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// An unchanged project closes without the question; a save that fails keeps the project open.
TEST_F(MainWindowTest, AFailedSaveKeepsAChangedProjectOpen) {
  ASSERT_TRUE(window.openProject(folder.filePath("valley.con")));
  ProjectWindows* project = window.projects().front();
  project->view().optionsButton()->click();
  record.failSaves = true;
  const QString question = changedQuestion(folder.filePath("valley.con"));
  answerBoxes([question](const QString& text) { return text == question ? QString("Yes") : QString("No"); });
  EXPECT_FALSE(project->projectWindow()->close());
  EXPECT_EQ(window.projects().size(), 1u);
}

// The box of a save refused because the name is a file of an open project, as shown.
QString projectFileRefusal(const QString& path, const char* role, const QString& project) {
  return "Cannot save as\n" + path + "\nwhich is the " + role + " of the project " + project +
         ", open in this program.\nChoose another name.";
}

// Save As refuses every file of every open project, naming its role: the CON file of a project
// open in another window (the two would overwrite each other's settings), another project's data
// file and the project's own; and a file the project is never saved as. Each is refused before
// anything asks whether that file is to be replaced, and the dialog comes back: another existing
// file is replaced on Yes. Saving a project onto its own file stays allowed.
TEST_F(MainWindowTest, SaveAsRefusesTheFilesOfEveryOpenProjectBeforeAskingToReplaceThem) {
  const QString first = folder.filePath("first.con"), locked = folder.filePath("locked.con"),
                other = folder.filePath("other.con"), firstSpecies = folder.filePath("first_species.dta"),
                secondSpecies = folder.filePath("second_species.dta");
  for (const QString& file : {first, locked, other, firstSpecies, secondSpecies})
    testfolder::write(file.toStdString(), "a file\n");
  record.refusedPath = locked.toStdString();
  ASSERT_TRUE(window.openProject(first));
  ASSERT_TRUE(window.openProject(folder.filePath("second.con")));
  dynamic_cast<WizardProject&>(window.projects().front()->project()).dataFiles = {
      {firstSpecies.toStdString(), engine::ProjectFileRole::SpeciesData}};
  ProjectWindows* second = window.projects().back();
  dynamic_cast<WizardProject&>(second->project()).dataFiles = {
      {secondSpecies.toStdString(), engine::ProjectFileRole::SpeciesData}};
  QStringList typed;
  // A window still up after 30 s is rejected, so that the test ends rather than waits for ever.
  QElapsedTimer since;
  since.start();
  QTimer dialogs;
  QObject::connect(&dialogs, &QTimer::timeout, [&typed, &since] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* late = qobject_cast<QDialog*>(modal); late && since.hasExpired(30000)) {
      ADD_FAILURE() << "left unanswered: " << late->windowTitle().toStdString();
      late->reject();
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      if (typed.isEmpty()) dialog->reject();
      else platformtest::chooseFile(*dialog, typed.takeFirst());
    }
  });
  dialogs.start(10);
  answerBoxes([](const QString& text) {
    return text.contains("replace") ? QString("Yes") : text.contains("?") ? QString("No") : QString("OK");
  });

  window.mdiArea()->setActiveSubWindow(second->projectWindow());
  typed = {first, firstSpecies, secondSpecies, locked, other};
  window.action(24334)->trigger();
  ASSERT_EQ(shown.size(), 6) << shown.join('|').toStdString();
  EXPECT_EQ(shown[0], projectFileRefusal(first, "CON file", "first.con"));
  EXPECT_EQ(shown[1], projectFileRefusal(firstSpecies, "species data file", "first.con"));
  EXPECT_EQ(shown[2], projectFileRefusal(secondSpecies, "species data file", "second.con"));
  EXPECT_EQ(shown[3], "Cannot save the project:\n" + locked + " is read-only");
  EXPECT_EQ(shown[4], other + " already exists. Do you want to replace it?");
  // Under a new name the log may be cleared: run output kept nowhere else, so not on a Return.
  EXPECT_EQ(shown[5], "Project name changed:\n Clear the log window?");
  EXPECT_TRUE(noByDefault.back());
  EXPECT_TRUE(typed.isEmpty());
  EXPECT_EQ(record.saves, std::vector<std::string>{other.toStdString()});
  for (const QString& file : {first, firstSpecies, secondSpecies}) EXPECT_EQ(testfolder::read(file.toStdString()), "a file\n");

  typed = {other};
  window.action(24334)->trigger();
  EXPECT_EQ(record.saves, (std::vector<std::string>{other.toStdString(), other.toStdString()}));
  EXPECT_EQ(shown.size(), 7);
}

// Save, and Analyze, which saves first, ask before they write over a CON file that another
// window or program saved since the project read it: No writes nothing and runs nothing.
TEST_F(MainWindowTest, SavingOverAFileChangedOnDiskAsksFirst) {
  const QString path = folder.filePath("valley.con");
  ASSERT_TRUE(window.openProject(path));
  ProjectWindows* project = window.projects().front();
  project->view().optionsButton()->click();  // a complete project: Analyze is offered
  record.changedOnDisk = true;
  answerBoxes([](const QString&) { return QString("No"); });
  window.action(24333)->trigger();
  project->view().analyzeButton()->click();
  EXPECT_TRUE(record.saves.empty());
  EXPECT_EQ(record.runs, 0);
  ASSERT_EQ(shown.size(), 2) << shown.join('|').toStdString();
  for (const QString& text : shown) EXPECT_TRUE(text.startsWith(path + "\nhas changed on disk")) << text.toStdString();
  EXPECT_EQ(noByDefault, QList<bool>({true, true}));

  answerBoxes([](const QString&) { return QString("Yes"); });
  project->view().analyzeButton()->click();
  EXPECT_EQ(record.saves, std::vector<std::string>{path.toStdString()});
  EXPECT_EQ(record.runs, 1);
}

// Save, Save As and Analyze follow the project at once, without a menu being opened.
TEST_F(MainWindowTest, CommandStatesFollowTheProjectAtOnce) {
  EXPECT_FALSE(window.action(24333)->isEnabled());
  const QString named = folder.filePath("new.con");
  bool answered = false;
  QTimer dialogs;
  QObject::connect(&dialogs, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); dialog && !answered) {
      answered = true;
      platformtest::chooseFile(*dialog, named);
    }
  });
  dialogs.start(10);
  window.newProject();  // the wizard ends, and the new project is named and saved at once
  for (int i = 0; i < 200 && record.saves.empty(); ++i) QTest::qWait(10);
  ASSERT_EQ(record.saves, std::vector<std::string>{named.toStdString()});
  EXPECT_TRUE(window.action(52)->isEnabled());
  EXPECT_TRUE(window.action(24334)->isEnabled());
  EXPECT_FALSE(window.action(24333)->isEnabled());  // nothing changed since the save

  window.projects().front()->view().optionsButton()->click();
  EXPECT_TRUE(window.action(24333)->isEnabled());
}

TEST_F(MainWindowTest, TheWindowMenuListsTheOpenWindows) {
  ASSERT_TRUE(window.openProject(folder.filePath("a.con")));
  ASSERT_TRUE(window.openProject(folder.filePath("b.con")));
  QMenu* menu = nullptr;
  for (QObject* owner : window.action(24361)->associatedObjects())
    if (auto* found = qobject_cast<QMenu*>(owner)) menu = found;
  ASSERT_NE(menu, nullptr);
  emit menu->aboutToShow();
  QStringList listed;
  QAction* checked = nullptr;
  for (QAction* act : menu->actions())
    if (act->text().startsWith('&') && act->text().at(1).isDigit()) {
      listed << act->text();
      if (act->isChecked()) checked = act;
    }
  EXPECT_EQ(listed, (QStringList{"&1 Project: a.con", "&2 Log: a.con", "&3 Project: b.con", "&4 Log: b.con"}));
  ASSERT_NE(checked, nullptr);
  EXPECT_EQ(checked->text(), "&3 Project: b.con");
  for (QAction* act : menu->actions())
    if (act->text() == "&1 Project: a.con") act->trigger();
  EXPECT_EQ(window.mdiArea()->activeSubWindow(), window.projects().front()->projectWindow());
  emit menu->aboutToShow();  // rebuilt, not added to
  int entries = 0;
  for (QAction* act : menu->actions()) entries += act->text().startsWith("&") && act->text().at(1).isDigit();
  EXPECT_EQ(entries, 4);
}

// A new project whose setup the user cancels leaves no window behind, and asks nothing; an open
// project keeps its windows.
TEST_F(MainWindowTest, CancellingTheSetupOfANewProjectLeavesNothing) {
  record.cancelWizard = true;
  answerBoxes([](const QString&) { return QString("Cancel"); });
  window.action(24331)->trigger();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.projects().empty());
  EXPECT_TRUE(window.mdiArea()->subWindowList().isEmpty());
  EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();

  ASSERT_TRUE(window.openProject(folder.filePath("valley.con")));
  window.projects().front()->view().optionsButton()->click();
  EXPECT_EQ(window.projects().size(), 1u);
  EXPECT_TRUE(window.projects().front()->log().text().ends_with("] Settings change cancelled\r\n"));
}

// After a run the log shows its report from the first line, not only the message that ends it;
// the message says how the run ended.
TEST_F(MainWindowTest, ARunShowsItsReportFromTheTopAndSaysHowItEnded) {
  ASSERT_TRUE(window.openProject(folder.filePath("valley.con")));
  ProjectWindows* project = window.projects().front();
  for (int i = 1; i <= 300; ++i) record.report += " report line " + std::to_string(i) + "\n";
  project->analyze();
  EXPECT_TRUE(project->log().text().ends_with("] GRADIX call succeeded\r\n"));
  int reportLine = -1;
  for (QTextBlock block = project->logView().document()->begin(); block.isValid(); block = block.next())
    if (block.text() == " report line 1") reportLine = block.blockNumber();
  ASSERT_GT(reportLine, 0);
  EXPECT_EQ(project->logView().verticalScrollBar()->value(), reportLine);

  record.report.clear();
  record.runEnd = RunEnd::Declined;
  project->analyze();
  EXPECT_TRUE(project->log().text().ends_with(
      "] GRADIX not started: the user declined to write its output files\r\n"))
      << project->log().text();
  record.runEnd = RunEnd::Failed;
  project->analyze();
  EXPECT_TRUE(project->log().text().ends_with("] GRADIX call failed\r\n"));
}

// The tool bar shows pictures, with the words as tool tips.
TEST_F(MainWindowTest, ToolBarButtonsShowPicturesWithTheirWordsAsTips) {
  const std::map<int, QString> words = {{24331, "New"},    {24332, "Open"},     {24333, "Save"},    {24334, "Save As"},
                                        {24322, "Cut"},    {24323, "Copy"},     {24324, "Paste"},   {24321, "Undo"},
                                        {24351, "Find"},   {24353, "Next"},     {52, "Analyze"},    {100, "Switch views"},
                                        {24337, "Print"},  {24340, "Preview"},  {2001, "Help"},     {9018, "Tip"}};
  EXPECT_EQ(window.toolBar()->toolButtonStyle(), Qt::ToolButtonIconOnly);
  for (QAction* act : window.toolBar()->actions()) {
    if (act->isSeparator()) continue;
    SCOPED_TRACE(act->data().toInt());
    EXPECT_FALSE(act->icon().pixmap(16, 16).isNull());
    EXPECT_EQ(window.toolBar()->widgetForAction(act)->toolTip(), words.at(act->data().toInt()));
  }
}

// Save log refuses the files of every open project, its own and another's, naming each, before
// anything asks to replace it, and its dialog comes back: another existing file is replaced on Yes.
TEST_F(MainWindowTest, SaveLogRefusesTheFilesOfEveryOpenProjectBeforeAskingToReplaceThem) {
  const QString con = folder.filePath("valley.con"), another = folder.filePath("another.con"),
                other = folder.filePath("other.log");
  testfolder::write(con.toStdString(), "the project\n");
  testfolder::write(another.toStdString(), "another project\n");
  testfolder::write(other.toStdString(), "an old log\n");
  ASSERT_TRUE(window.openProject(another));
  ASSERT_TRUE(window.openProject(con));
  ProjectWindows* project = window.projects().back();
  project->log().appendText("a report\n");
  QStringList typed{another, con, other};
  // A window still up after 30 s is rejected, so that the test ends rather than waits for ever.
  QElapsedTimer since;
  since.start();
  QTimer dialogs;
  QObject::connect(&dialogs, &QTimer::timeout, [&typed, &since] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* late = qobject_cast<QDialog*>(modal); late && since.hasExpired(30000)) {
      ADD_FAILURE() << "left unanswered: " << late->windowTitle().toStdString();
      late->reject();
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      if (typed.isEmpty()) dialog->reject();
      else platformtest::chooseFile(*dialog, typed.takeFirst());
    }
  });
  dialogs.start(10);
  answerBoxes([](const QString& text) { return text.contains("replace") ? QString("Yes") : QString("OK"); });

  window.mdiArea()->setActiveSubWindow(project->logWindow());
  window.action(3)->trigger();
  EXPECT_EQ(shown, (QStringList{projectFileRefusal(another, "CON file", "another.con"),
                                projectFileRefusal(con, "CON file", "valley.con"),
                                other + " already exists. Do you want to replace it?"}))
      << shown.join('|').toStdString();
  EXPECT_TRUE(typed.isEmpty());
  EXPECT_EQ(testfolder::read(con.toStdString()), "the project\n");
  EXPECT_EQ(testfolder::read(another.toStdString()), "another project\n");
  EXPECT_NE(testfolder::read(other.toStdString()).find("a report\n"), std::string::npos);
  EXPECT_FALSE(project->log().changed());
}

// The CON file's Save As and the log's Ctrl+L, against what a received folder may hold at the
// name: each is refused or asked about naming the file the save would reach, and with Return
// nothing is made or replaced.
TEST_F(MainWindowTest, EachSaveRefusesOrAsksAboutAReceivedLinkNamingItsTarget) {
  const std::filesystem::path received = folder.filePath("received").toStdString(), home = folder.filePath("home").toStdString();
  std::filesystem::create_directories(received);
  std::filesystem::create_directories(home);
  ASSERT_TRUE(window.openProject(QString::fromStdString((received / "valley.con").string())));
  const struct {
    const char* name;
    int command;
  } outputs[] = {{"valley.con", 24334}, {"valley.log", 3}};
  for (const auto& output : outputs) platformtest::layTraps(platformtest::saveTraps(received, home, output.name));
  const auto before = platformtest::filesBelow({received, home});
  for (const auto& output : outputs)
    for (const platformtest::SaveTrap& trap : platformtest::saveTraps(received, home, output.name)) {
      SCOPED_TRACE(std::string(output.name) + ", " + trap.what);
      window.mdiArea()->setActiveSubWindow(window.projects().front()->projectWindow());
      platformtest::SaveDialogAnswers answers(QString::fromStdString(trap.chosen.string()));
      window.action(output.command)->trigger();
      EXPECT_TRUE(platformtest::refusedOrAskedNaming(trap, answers.texts));
    }
  EXPECT_TRUE(record.saves.empty());
  EXPECT_EQ(platformtest::filesBelow({received, home}), before);
}

// The CON file's Save As and the log's Ctrl+L never take the initialization file's name, and ask
// about a file of the suite's own (another project's CON file, an earlier run's outputs) naming
// what it is; with Return nothing is replaced.
TEST_F(MainWindowTest, EachSaveRefusesTheInitializationFileAndNamesAKnownFileItWouldReplace) {
  const std::filesystem::path home = folder.path().toStdString();
  ASSERT_TRUE(window.openProject(QString::fromStdString((home / "site.con").string())));
  window.projects().front()->log().appendText("a report\n");
  const std::vector<knownfiles::SaveCase> cases = knownfiles::saveCases(home);
  const auto before = platformtest::filesBelow({home});
  for (const int command : {24334, 3})
    for (const knownfiles::SaveCase& c : cases) {
      SCOPED_TRACE(std::to_string(command) + ", " + c.chosen);
      window.mdiArea()->setActiveSubWindow(window.projects().front()->projectWindow());
      platformtest::SaveDialogAnswers answers(QString::fromStdString(c.chosen));
      window.action(command)->trigger();
      ASSERT_FALSE(answers.texts.isEmpty());
      EXPECT_EQ(answers.texts.front().toStdString(), c.shown());
    }
  EXPECT_TRUE(record.saves.empty());
  EXPECT_EQ(platformtest::filesBelow({home}), before);
}

}  // namespace
}  // namespace gradwin
