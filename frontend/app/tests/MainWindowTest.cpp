/*
 * Drives a real main window through its public commands and checks the titles, texts and window
 * lists a user would see. The fixture builds a fresh window for each test, and its project factory
 * supplies a project with a scripted wizard, so opening an example and changing its options needs
 * no dialog input. Message boxes are modal and block the call that raises them, so the tests queue
 * a zero-delay timer first; it fires inside the box's own event loop, notes the text and dismisses
 * it. Help is tested by sending What's This events directly and by a real click in help mode.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QHelpEvent>
#include <QTextBrowser>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWhatsThis>
#include <QTimer>
#include <QToolBar>

#include "LogView.h"
#include "MessageBox.h"
#include "MainWindow.h"
#include "PathOnlyProject.h"
#include "ProjectView.h"
#include "ProjectWindows.h"

namespace gradwin {
namespace {

// A project whose wizard turns it into a principal components analysis.
class WizardProject : public PathOnlyProject {
 public:
  using PathOnlyProject::PathOnlyProject;
  // Takes the base class's input and replaces only the analysis type, so the summary shows
  // whatever the scripted wizard last set.
  ProjectSummaryInput summaryInput() const override {
    ProjectSummaryInput in = PathOnlyProject::summaryInput();
    in.analysisType = analysisType;
    return in;
  }
  // Ends at once without opening a dialog. Code 1 reaches the view through summaryInput(), where
  // it reads as PCA.
  WizardEnd runSetupWizard(QWidget*) override {
    analysisType = 1;
    return WizardEnd::Finished;
  }
  // Starts at a code shown as DCA, so the wizard's change to 1 is visible.
  int analysisType = 7;
};


class MainWindowTest : public ::testing::Test {
 protected:
  // The factory makes the window's projects WizardProject objects, and the ini file lies in the
  // test's own folder, which keeps one test's stored list out of the next.
  MainWindowTest()
      : window(settings, [](const std::string& path) { return std::make_unique<WizardProject>(path); },
               folder.filePath("GradWin.ini"), GRADIX_SOURCE_DIR "/frontend/app/help") {
    window.resize(900, 640);
    window.show();
  }

  // The order matters: the window's constructor uses the folder and the settings, so both must be
  // declared before it. Destruction runs in reverse, so the window goes while they still exist.
  QTemporaryDir folder;
  AppSettings settings;
  MainWindow window;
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
  // A log file is refused by the return value.
  EXPECT_FALSE(window.openProject(QStringLiteral("/tmp/report.log")));
}

TEST_F(MainWindowTest, TheLogWindowRefusesToCloseWhileItsProjectIsOpen) {
  window.openProject(QStringLiteral(GRADIX_EXAMPLES_DIR "/valley.con"));
  ProjectWindows* project = window.projects().front();
  QString shown;
  // Must be queued before close(), which does not return until the box is dismissed. Without a
  // box, shown stays empty and the text check fails.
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
  // processEvents() does not carry out deletions requested with deleteLater(), so they are sent by
  // hand before the lists are checked.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.projects().empty());
  EXPECT_TRUE(window.mdiArea()->subWindowList().isEmpty());
}

TEST_F(MainWindowTest, TheWizardFromTheProjectViewChangesTheSummary) {
  window.openProject(QStringLiteral(GRADIX_EXAMPLES_DIR "/valley.con"));
  ProjectWindows* project = window.projects().front();
  EXPECT_EQ(project->view().analysisField()->text(), "DCA");
  // The click runs the wizard synchronously, so the view can be checked on the next line without
  // waiting for events.
  project->view().optionsButton()->click();
  EXPECT_EQ(project->view().analysisField()->text(), "PCA");
  EXPECT_EQ(project->view().optionList()->item(0)->text().toStdString(), "Scaling:Inter-species distances (biplot)");
  EXPECT_TRUE(project->log().text().ends_with("] Settings changed\r\n"));
  EXPECT_TRUE(project->view().analyzeButton()->isEnabled());
  EXPECT_FALSE(project->view().grapherButton()->isEnabled());
}

TEST_F(MainWindowTest, ToolBarOrderAndAccelerators) {
  std::vector<int> order;
  // Each action carries its command number as data. A separator is written as 0, so the comparison
  // checks the grouping as well as the order.
  for (QAction* act : window.toolBar()->actions()) order.push_back(act->isSeparator() ? 0 : act->data().toInt());
  EXPECT_EQ(order, (std::vector<int>{24331, 24332, 24333, 24334, 0, 24322, 24323, 24324, 0, 24321, 0, 24351, 24353, 0,
                                     52, 100, 0, 24337, 24340, 0, 2001, 9018}));
  const std::pair<int, const char*> keys[] = {
      {24331, "Ctrl+N"}, {24332, "Ctrl+O"},   {24333, "Ctrl+V"},  {3, "Ctrl+L"},         {24337, "Ctrl+P"},
      {24310, "Ctrl+X"}, {24321, "Alt+Backspace"}, {24322, "Shift+Del"}, {24323, "Ctrl+Ins"}, {24324, "Shift+Ins"},
      {24326, "Ctrl+Del"}, {51, "Ctrl+S"},    {52, "Ctrl+A"},     {4, "Ctrl+C"},         {100, "F3"}};
  for (const auto& [id, key] : keys) {
    // Stops the test before a missing action is dereferenced, and prints the command number that
    // failed.
    ASSERT_NE(window.action(id), nullptr) << id;
    EXPECT_EQ(window.action(id)->shortcut(), QKeySequence(key)) << id;
  }
  EXPECT_EQ(window.action(24333)->statusTip(), "Save analysis options in Gradix project file (.CON)");
}

TEST_F(MainWindowTest, HelpOnAControlOpensItsTopicOrSaysThereIsNone) {
  window.openProject(QStringLiteral(GRADIX_EXAMPLES_DIR "/valley.con"));
  ProjectView& view = window.projects().front()->view();
  // Sending the event straight to the button needs no help mode; sendEvent() returns after
  // delivery, so the event can live on the stack.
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
  // The tool bar has no topic, so this call blocks in the message box until the timer above
  // rejects it.
  QApplication::sendEvent(window.toolBar(), &onTitle);
  EXPECT_EQ(shown, "There is no information available\n for the item you clicked on!");
}

// A dialog that answers "What's this" for its controls itself.
class OwnHelpDialog : public QDialog {
 public:
  using QDialog::QDialog;
  int answered = 0;

 protected:
  // Qt passes a What's This event on to the parent when a widget leaves it unhandled, so the
  // button's event arrives here. Returning true ends that climb at the dialog.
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
  // Lets the queued timer fire while boxShown still exists; with no box open, nothing before this
  // would have run it.
  QApplication::processEvents();
  EXPECT_EQ(dialog.answered, 1);
  EXPECT_FALSE(boxShown);
}

TEST_F(MainWindowTest, HelpModeOnAMenuCommandShowsItsTopicInsteadOfRunningIt) {
  QAction* tile = window.action(24362);
  QMenu* menu = nullptr;
  // The menu is found through the action itself, so the test does not depend on menu titles or
  // positions.
  for (QObject* owner : tile->associatedObjects())
    if (auto* found = qobject_cast<QMenu*>(owner)) menu = found;
  ASSERT_NE(menu, nullptr);
  bool ran = false;
  QObject::connect(tile, &QAction::triggered, [&ran] { ran = true; });

  QWhatsThis::enterWhatsThisMode();
  menu->popup(window.mapToGlobal(QPoint(40, 40)));
  // The menu must be on screen before the click is aimed at the action's rectangle.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(tile).center());
  EXPECT_FALSE(ran);
  // One click uses up help mode, which is why the second click below can run the command.
  EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
  EXPECT_FALSE(menu->isVisible());
  ASSERT_NE(window.help().window(), nullptr);
  EXPECT_TRUE(window.help().window()->shownText().startsWith("Tile command"));

  // The same click with help mode off does run the command, which proves that the first one hit
  // the right item and was held back.
  menu->popup(window.mapToGlobal(QPoint(40, 40)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(tile).center());
  EXPECT_TRUE(ran);
}

TEST_F(MainWindowTest, F3SwitchesBetweenAProjectsWindows) {
  window.openProject(QStringLiteral(GRADIX_EXAMPLES_DIR "/valley.con"));
  ProjectWindows* project = window.projects().front();
  // Sets a known starting window, so the first trigger must lead to the log and the second back
  // again.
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
