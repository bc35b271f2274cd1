/*
 * Drives the main window and its dialogs through their commands and compares the resulting files,
 * titles, documents and settings. Tests that need a project share one project file made once for
 * the suite, while each test builds its own WindowFixture with a window, options, settings and a
 * folder. A modal dialog blocks the test in a nested event loop, so its answer is armed before the
 * command that opens it, by a timer or by a scoped answering object. Work that the window does
 * later from the event loop is awaited with waitFor before it is checked.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QImage>
#include <QSpinBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTest>
#include <QTreeView>
#include <filesystem>
#include <functional>
#include <string>

#include "forms/settings/AttributeSheetForms.h"

#include "app/GradPlotApplication.h"
#include "app/GraphWindow.h"
#include "app/QtShell.h"
#include "app/tests/WindowTestSupport.h"
#include "app/views/DocumentViews.h"
#include "app/WorkspaceDialog.h"
#include "app/ZoomDialog.h"
#include "forms/ProjectSettingsForm.h"
#include "forms/QtUserMessages.h"
#include "forms/trees/MultiSelectTree.h"
#include "forms/trees/TreeModel.h"
#include "forms/XYDiagramForm.h"
#include "graph/document/GraphDoc.h"
#include "graph/document/GraphDoc.h"
#include "graph/plotbase/PlotRequest.h"
#include "graph/plotbase/PlotRequest.h"
#include "graph/services/ShellServices.h"
#include "help/HelpWindow.h"
#include "dialogs/MessageBox.h"
#include "project/CommandIds.h"
#include "project/ProjectLog.h"
#include "testing/TempFolder.h"

namespace {

using gradplottest::chooseInFileDialog;
using gradplottest::saveSamplesGraph;
using gradplottest::ModalReplies;
using gradplottest::WindowFixture;

// Holds the path of the project file that the suite's tests share. A test that replaces a project
// file on disk first copies this one into its own folder, so that later tests still find it whole.
// The tests assert that the path is not empty before they use it.
class GradPlotMainWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { projectFile_ = new std::string(WindowFixture::makeProjectFile()); }
  static void TearDownTestSuite() { delete projectFile_; }
  static std::string* projectFile_;
};
std::string* GradPlotMainWindow::projectFile_ = nullptr;

TEST_F(GradPlotMainWindow, TheLogClosesOnlyWithItsProjectAndActivatesIt) {
  ASSERT_FALSE(projectFile_->empty());
  WindowFixture f;
  ASSERT_TRUE(f.window.openFile(QString::fromStdString(*projectFile_)));
  ASSERT_EQ(f.window.projects().size(), 1u);
  grapher::ProjectDoc* project = f.window.projects().front();
  const QList<QMdiSubWindow*> windows = f.window.mdiArea()->subWindowList();
  ASSERT_EQ(windows.size(), 2);
  // The order of the window list is not relied on: the log is whichever of the two has the title
  // prefix, and the other one is the project's own window.
  QMdiSubWindow* log = windows[0]->windowTitle().startsWith("Log <") ? windows[0] : windows[1];
  QMdiSubWindow* status = log == windows[0] ? windows[1] : windows[0];
  EXPECT_EQ(status->windowTitle(), "Project <" + QString::fromStdString(project->GetTitle()) + ">");

  // No project is active from here on, so the check after the next line can only pass if
  // activating the log window makes its project active again.
  f.window.activeProject().activate(nullptr);
  f.window.mdiArea()->setActiveSubWindow(log);
  EXPECT_EQ(f.window.activeProject().get(), project);
  // The shell's log leads to the active project, so the line lands in this project's log document.
  // The same call returns false at the end of the test, when no project is left.
  EXPECT_TRUE(grapher::AddToProjectLog(f.window.shell().ProjectLog(), "Settings changed\r\n", grapher::kLogNote));
  EXPECT_NE(project->GetLogDoc()->GetText().find("Settings changed"), std::string::npos);

  // Closing the log by itself has no lasting effect: both windows are still listed after the
  // pending events have run.
  log->close();
  QApplication::processEvents();
  EXPECT_EQ(f.window.mdiArea()->subWindowList().size(), 2);
  // Closing the project's own window ends the project and takes the log window with it. That may
  // need some turns of the event loop, hence the wait.
  status->close();
  ASSERT_TRUE(gradplottest::waitFor([&f] { return f.window.projects().empty(); }));
  EXPECT_TRUE(f.window.mdiArea()->subWindowList().isEmpty());
  EXPECT_EQ(f.window.activeProject().get(), nullptr);
  EXPECT_FALSE(grapher::AddToProjectLog(f.window.shell().ProjectLog(), "no project\r\n", grapher::kLogNote));
}

TEST_F(GradPlotMainWindow, AHandOverWaitsWhileADialogIsOpen) {
  ASSERT_FALSE(projectFile_->empty());
  WindowFixture f;
  QDialog modal(&f.window);
  // The timer fires inside modal.exec(), so the hand-over arrives while the dialog is up. It must
  // stay pending even through a round of events. The project opens only after accept() has ended
  // the dialog, which the wait below checks.
  QTimer::singleShot(0, &modal, [&] {
    f.window.receiveHandOver({false, *projectFile_});
    QApplication::processEvents();
    EXPECT_TRUE(f.window.projects().empty());
    modal.accept();
  });
  modal.exec();
  ASSERT_TRUE(gradplottest::waitFor([&f] { return f.window.projects().size() == 1; }));
}

TEST_F(GradPlotMainWindow, ClosingRecordsTheOneOpenProject) {
  ASSERT_FALSE(projectFile_->empty());
  WindowFixture f;
  // Starting from another name shows that closing overwrites the record and does not merely fill
  // an empty one.
  f.options.lastProjectName = "/old/project.gpw";
  ASSERT_TRUE(f.window.openFile(QString::fromStdString(*projectFile_)));
  f.window.close();
  EXPECT_EQ(f.options.lastProjectName, *projectFile_);
  EXPECT_TRUE(f.window.projects().empty());
}

// Runs "Project Settings" with the next sheet's insert-legend box and horizontal flip set, then
// presses OK or Cancel.
void RunProjectSettings(WindowFixture& f, bool ok) {
  // Armed before the trigger, because the command does not return until the dialog closes. A
  // failed assertion in here leaves only this lambda, not the calling test.
  QTimer::singleShot(100, [ok] {
    auto* form = dynamic_cast<gradplot::ProjectSettingsForm*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    // The boxes are found by their exact captions, including the ampersand of the mnemonic, so a
    // changed caption leaves the box unset and the checks after OK fail.
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
      if (box->text() == "Insert &legend into created diagrams" || box->text() == "Horizontal") box->setChecked(true);
    ok ? form->accept() : form->reject();
  });
  f.window.action(32801)->trigger();
}

TEST_F(GradPlotMainWindow, ProjectSettingsStoreIntoTheActiveProjectAndTheLegendDefaults) {
  ASSERT_FALSE(projectFile_->empty());
  WindowFixture f;
  EXPECT_FALSE(f.window.action(32801)->isEnabled());
  ASSERT_TRUE(f.window.openFile(QString::fromStdString(*projectFile_)));
  grapher::ProjectDoc* project = f.window.projects().front();
  ASSERT_TRUE(f.window.action(32801)->isEnabled());
  f.settings.legendPosition = 2;

  // Both boxes are set and the dialog is then cancelled: neither the project nor the program's
  // settings take the values, and neither is marked as modified.
  RunProjectSettings(f, false);
  EXPECT_FALSE(project->IsModified());
  EXPECT_FALSE(project->GetInfo().settings.flipHorizontal);
  EXPECT_FALSE(f.settings.insertLegend);
  EXPECT_FALSE(f.settings.modified);

  // OK stores into two places. The flip and the legend choice go into the project, and the legend
  // choice and position also become the program's defaults, so the position 2 set above must give
  // way to the project's own.
  RunProjectSettings(f, true);
  EXPECT_TRUE(project->IsModified());
  EXPECT_TRUE(project->GetInfo().settings.flipHorizontal);
  EXPECT_TRUE(project->GetInfo().settings.insertLegend);
  EXPECT_TRUE(f.settings.insertLegend);
  EXPECT_EQ(f.settings.legendPosition, project->GetInfo().settings.legendPosition);
  EXPECT_TRUE(f.settings.modified);

  // Unchanged values stored again leave the project as saved.
  project->SetModified(false);
  RunProjectSettings(f, true);
  EXPECT_FALSE(project->IsModified());

  // A new project starts from the program's legend defaults.
  f.settings.legendPosition = 1;
  // The shell options are derived from the settings at the time of the call: position 1 comes out
  // as legendMode 1, and the insert-legend choice stored by OK comes out as legendOption.
  const grapher::ShellOptions options = f.window.shell().GetOptions();
  EXPECT_TRUE(options.legendOption);
  EXPECT_EQ(options.legendMode, 1);

  // Cleared so that the window closes without an unsaved change in the project.
  project->SetModified(false);
  f.window.close();
  EXPECT_FALSE(f.window.action(32801)->isEnabled());
}

// Two instances on one graph file: after the other saved it, this one's Save asks before it
// writes its older graph over the file; its own saves ask nothing.
TEST_F(GradPlotMainWindow, ASaveOverAGraphAnotherInstanceSavedAsksFirst) {
  ASSERT_FALSE(projectFile_->empty());
  WindowFixture f;
  ASSERT_TRUE(f.window.openFile(QString::fromStdString(*projectFile_)));
  const std::string path = saveSamplesGraph(f.window, *f.window.projects().front(), f.folder);
  ASSERT_FALSE(path.empty());
  graph::GraphDoc* mine = f.window.openGraph(path);
  ASSERT_TRUE(mine);
  // The second fixture plays the other instance: its window opens the same path and holds its own
  // graph, and the save below goes through it, behind the back of the first window.
  WindowFixture other;
  graph::GraphDoc* theirs = other.window.openGraph(path);
  ASSERT_TRUE(theirs);
  ASSERT_TRUE(other.window.saveGraph(*theirs, false));
  // Reads the file anew at each call, so the comparison after the refused save sees what is on
  // disk at that moment.
  const auto bytes = [&path] {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  const QByteArray saved = bytes();
  {
    // The reply object answers the boxes that come up while it lives and records their texts, so
    // each step gets its own with a fresh list. Here No must make the save return false and leave
    // the bytes alone, and No must also be the default button.
    ModalReplies answers(QDialogButtonBox::No);
    EXPECT_FALSE(f.window.saveGraph(*mine, false));
    ASSERT_EQ(answers.said.size(), 1);
    EXPECT_TRUE(answers.said[0].startsWith(QString::fromStdString(path) + "\nhas changed on disk")) << answers.said[0].toStdString();
    EXPECT_TRUE(answers.noByDefault[0]);
  }
  EXPECT_EQ(bytes(), saved);
  {
    // Yes lets the save through, and what it writes becomes the state this window knows, which is
    // why the next save of the same graph asks nothing.
    ModalReplies answers(QDialogButtonBox::Yes);
    EXPECT_TRUE(f.window.saveGraph(*mine, false));
    EXPECT_EQ(answers.said.size(), 1);
  }
  // With No armed, a question would make the save fail, so success and an empty list together show
  // that none was asked. Then the roles are swapped: the other window finds the file changed by
  // this one, asks once and is told No.
  ModalReplies answers(QDialogButtonBox::No);
  EXPECT_TRUE(f.window.saveGraph(*mine, false));
  EXPECT_TRUE(answers.said.isEmpty());
  EXPECT_FALSE(other.window.saveGraph(*theirs, false));
  EXPECT_EQ(answers.said.size(), 1);
}

// A project and a graph opened from disk, whose names another process then turns into links to
// a file of the user's (or a read-only file): Save writes nothing and names where the name now
// leads; the user's file stays whole.
TEST_F(GradPlotMainWindow, SavingADocumentWhoseNameWasRepointedOrMadeReadOnlyIsRefused) {
  ASSERT_FALSE(projectFile_->empty());
  WindowFixture f;
  const std::string project = f.folder.filePath("valley.gpw").toStdString();
  // Works on a copy, because the file under this name is removed and replaced below and the shared
  // project file must survive for the other tests.
  std::filesystem::copy_file(*projectFile_, project);
  ASSERT_TRUE(f.window.openFile(QString::fromStdString(project)));
  grapher::ProjectDoc* doc = f.window.projects().front();
  const std::string graphPath = saveSamplesGraph(f.window, *doc, f.folder);
  ASSERT_FALSE(graphPath.empty());
  graph::GraphDoc* graphDoc = f.window.openGraph(graphPath);
  ASSERT_TRUE(graphDoc);
  const std::string thesis = f.folder.filePath("thesis.txt").toStdString();
  testfolder::write(thesis, "my thesis\n");
  // One call for both kinds of document: the project's path goes to the project's own save, the
  // other path to the window's graph save, where false means a plain Save and not Save As.
  const auto save = [&](const std::string& path) {
    return path == project ? doc->OnSaveDocument(path) : f.window.saveGraph(*graphDoc, false);
  };
  for (const std::string& path : {project, graphPath}) {
    SCOPED_TRACE(path);
    // The name has to be free first, since create_symlink fails on an existing one. From then on,
    // writing to the path in the ordinary way would write into the thesis.
    std::filesystem::remove(path);
    std::filesystem::create_symlink(thesis, path);
    {
      // Yes would consent to any question, so a save that still returns false was refused outright
      // and not merely declined.
      ModalReplies answers(QDialogButtonBox::Yes);
      EXPECT_FALSE(save(path));
      ASSERT_EQ(answers.said.size(), 1);
      EXPECT_TRUE(answers.said[0].contains(QString::fromStdString(path + " (a link to " + thesis + ")")))
          << answers.said[0].toStdString();
    }
    EXPECT_EQ(testfolder::read(thesis), "my thesis\n");
    // Removing the path takes away the link itself and not the file it leads to. The new file is
    // written before its permissions are cut down to reading, as the write would otherwise fail.
    std::filesystem::remove(path);
    testfolder::write(path, "kept");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    {
      ModalReplies answers(QDialogButtonBox::Yes);
      EXPECT_FALSE(save(path));
      ASSERT_EQ(answers.said.size(), 1);
      EXPECT_TRUE(answers.said[0].contains(QString::fromStdString(path + " is read-only"))) << answers.said[0].toStdString();
    }
    EXPECT_EQ(testfolder::read(path), "kept");
  }
}

// Save As gives the project's windows the new name, and the project opened again under the old
// name is told apart by its own.
TEST_F(GradPlotMainWindow, ProjectWindowsTakeTheNameTheProjectIsSavedUnder) {
  ASSERT_FALSE(projectFile_->empty());
  WindowFixture f;
  ASSERT_TRUE(f.window.openFile(QString::fromStdString(*projectFile_)));
  const QString renamed = f.folder.filePath("renamed.gpw");
  QTimer chooser;
  // The dialog is answered once it shows.
  QObject::connect(&chooser, &QTimer::timeout, [&renamed] {
    // Each tick looks for a visible file dialog and does nothing until there is one, so the time
    // the dialog takes to appear does not matter.
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog && dialog->isVisible()) {
      chooseInFileDialog(*dialog, QFileInfo(renamed).absolutePath(), QFileInfo(renamed).fileName());
      // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
      // file dialog's own version, which checks the chosen name, still runs.
      static_cast<QDialog*>(dialog)->accept();
    }
  });
  chooser.start(40);
  // Save As acts on the active project, which the project's window makes active once it shows.
  QAction* saveAs = f.window.action(grapher::cmd::kFileSaveAs);
  ASSERT_TRUE(gradplottest::waitFor([&f, saveAs] { return saveAs->isEnabled() && f.window.activeProject().get(); }));
  saveAs->trigger();
  // The trigger returns only after the dialog is done, so the answer has been given by now. A
  // timer left running would go on to answer later file dialogs.
  chooser.stop();
  ASSERT_EQ(f.window.projects().front()->GetPathName(), renamed.toStdString());
  QStringList titles;
  for (QMdiSubWindow* window : f.window.mdiArea()->subWindowList()) titles << window->windowTitle();
  EXPECT_TRUE(titles.contains("Project <renamed.gpw>")) << titles.join('|').toStdString();
  EXPECT_TRUE(titles.contains("Log <renamed.gpw>")) << titles.join('|').toStdString();
  // The project now holds renamed.gpw, so the old path is no longer open in any window. Opening it
  // gives a second project, last in the list, titled by the old file name.
  ASSERT_TRUE(f.window.openFile(QString::fromStdString(*projectFile_)));
  EXPECT_EQ(f.window.projectTitle(*f.window.projects().back()), QFileInfo(QString::fromStdString(*projectFile_)).fileName().toStdString());
}

// One file, one window: Save As of a project or a graph, and the import of a CON file that
// gradwin's GradPlot button starts, onto a file another window holds (by its name or a link to
// it) are refused naming that window, which comes forward, and the name is asked again; the file
// and that window's unsaved changes stay.
TEST_F(GradPlotMainWindow, SavingOverAFileOpenInAnotherWindowIsRefusedNamingIt) {
  ASSERT_FALSE(projectFile_->empty());
  WindowFixture f;
  // The cast: valley.gpw is held by the first project, link.gpw leads to it, samples.gph is held
  // by the graph, and the shared project file is opened as the second project, which does the
  // saving.
  const std::string valley = f.folder.filePath("valley.gpw").toStdString();
  std::filesystem::copy_file(*projectFile_, valley);
  std::filesystem::create_symlink(valley, f.folder.filePath("link.gpw").toStdString());
  ASSERT_TRUE(f.window.openFile(QString::fromStdString(valley)));
  grapher::ProjectDoc* held = f.window.projects().front();
  const std::string graphPath = saveSamplesGraph(f.window, *held, f.folder);
  ASSERT_FALSE(graphPath.empty());
  graph::GraphDoc* graph = f.window.openGraph(graphPath);
  ASSERT_TRUE(graph);
  ASSERT_TRUE(f.window.openFile(QString::fromStdString(*projectFile_)));
  ASSERT_EQ(f.window.projects().size(), 2u);
  grapher::ProjectDoc* other = f.window.projects().back();
  // Gives the held project an unsaved change, so that each case can show the refusal neither saved
  // nor dropped it.
  held->SetModified();
  // The table below keeps references to these functions, so they are named objects that live at
  // least as long as it does.
  const std::function<bool()> projectSaveAs = [other] { return other->DoSave(true); };
  const std::function<bool()> graphSaveAs = [&f, graph] { return f.window.saveGraph(*graph, true); };
  // Making a project from a CON file also asks for the name to save it under, so it meets the same
  // rule as a Save As.
  const std::function<bool()> import = [&f, other] { return f.window.newProject(other->GetConFilePath()); };
  const struct {
    const char* what;
    const std::function<bool()>& save;
    QString chosen;
    QString window;
  } cases[] = {{"project", projectSaveAs, "valley.gpw", "Project <valley.gpw>"},
               {"project through a link", projectSaveAs, "link.gpw", "Project <valley.gpw>"},
               {"project onto a graph", projectSaveAs, "samples.gph", "Graph <samples.gph>"},
               {"graph", graphSaveAs, "valley.gpw", "Project <valley.gpw>"},
               {"import", import, "valley.gpw", "Project <valley.gpw>"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken anew for each case, so that a difference afterwards belongs to this one attempt.
    const std::string before = testfolder::read(valley), graphBefore = testfolder::read(graphPath);
    QStringList refusals;
    int dialogs = 0;
    {
      // The first dialog takes the name, the one that comes back is cancelled; a box gets OK, a
      // question No.
      gradplottest::AnsweringTimer answers([&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
          // The counter is 0 at the first file dialog, which gets the name, and 1 at the second,
          // which is cancelled to end the command. The expected total of 2 therefore means that
          // the name was asked again exactly once.
          if (dialogs++ > 0) return static_cast<QDialog*>(files)->reject();
          chooseInFileDialog(*files, f.folder.path(), c.chosen);
          static_cast<QDialog*>(files)->accept();
        } else if (auto* box = qobject_cast<platform::MessageBox*>(modal)) {
          // Only refusals are collected. Other boxes are answered as well but do not disturb the
          // count of one below.
          if (box->text().startsWith("Cannot save")) refusals << box->text();
          auto* buttons = box->findChild<QDialogButtonBox*>();
          // button() returns null when the box has no such button, which is how a plain notice
          // with OK is told from a question, which then gets No.
          QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
          (ok ? ok : buttons->button(QDialogButtonBox::No))->click();
        }
      });
      EXPECT_FALSE(c.save());
    }
    EXPECT_EQ(dialogs, 2);
    ASSERT_EQ(refusals.size(), 1);
    // The message gives the path as it was chosen but the window by its title: with link.gpw
    // chosen it names link.gpw as the file and "Project <valley.gpw>" as the window.
    EXPECT_TRUE(refusals[0].contains(f.folder.filePath(c.chosen) + ": it is open in the window \"" + c.window + "\""))
        << refusals[0].toStdString();
    ASSERT_TRUE(f.window.mdiArea()->activeSubWindow());
    EXPECT_EQ(f.window.mdiArea()->activeSubWindow()->windowTitle(), c.window);
    EXPECT_EQ(testfolder::read(valley), before);
    EXPECT_EQ(testfolder::read(graphPath), graphBefore);
    EXPECT_EQ(f.window.projects().size(), 2u);
    EXPECT_EQ(held->GetPathName(), valley);
    EXPECT_TRUE(held->IsModified());
  }
  // Opened again by a link, the project comes forward in its one window.
  ASSERT_TRUE(f.window.openFile(f.folder.filePath("link.gpw")));
  EXPECT_EQ(f.window.projects().size(), 2u);
  // The change was only there to be preserved, and the flag is cleared so that the fixture ends
  // without an unsaved project.
  held->SetModified(false);
}

// Save As of a project or a graph onto its own name, which now leads elsewhere (a link planted
// there), is refused before anything asks whether a file is to be replaced, and the name is asked
// again; the file the link leads to stays.
TEST_F(GradPlotMainWindow, SaveAsRefusesANameNowLeadingElsewhereBeforeAskingToReplaceIt) {
  ASSERT_FALSE(projectFile_->empty());
  WindowFixture f;
  const std::string valley = f.folder.filePath("valley.gpw").toStdString();
  std::filesystem::copy_file(*projectFile_, valley);
  ASSERT_TRUE(f.window.openFile(QString::fromStdString(valley)));
  grapher::ProjectDoc* project = f.window.projects().front();
  const std::string graphPath = saveSamplesGraph(f.window, *project, f.folder);
  ASSERT_FALSE(graphPath.empty());
  graph::GraphDoc* graph = f.window.openGraph(graphPath);
  ASSERT_TRUE(graph);
  const std::function<bool()> projectSaveAs = [project] { return project->DoSave(true); };
  const std::function<bool()> graphSaveAs = [&f, graph] { return f.window.saveGraph(*graph, true); };
  const struct {
    const char* what;
    const std::function<bool()>& save;
    QString chosen;
  } cases[] = {{"project", projectSaveAs, "valley.gpw"}, {"graph", graphSaveAs, "samples.gph"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each name leads to a file of its own, or the two windows would hold one file.
    const std::string planted = f.folder.filePath(c.chosen).toStdString(), thesis = planted + ".txt";
    testfolder::write(thesis, "a thesis\n");
    // The document is already open under this name, so only the file on disk is swapped. The
    // window still remembers the file it opened, and the refusal rests on that difference.
    std::filesystem::remove(planted);
    std::filesystem::create_symlink(thesis, planted);
    QStringList shown;
    int dialogs = 0;
    {
      // The first dialog takes the name, the one that comes back is cancelled; a box gets OK, a
      // question Yes.
      gradplottest::AnsweringTimer answers([&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
          if (dialogs++ > 0) return static_cast<QDialog*>(files)->reject();
          chooseInFileDialog(*files, f.folder.path(), c.chosen);
          static_cast<QDialog*>(files)->accept();
        } else if (auto* box = qobject_cast<platform::MessageBox*>(modal)) {
          // Every box is recorded here, not only refusals, so the count of one below also shows
          // that no replace question came before the refusal.
          shown << box->text();
          auto* buttons = box->findChild<QDialogButtonBox*>();
          // Yes is preferred, so that a replace question, if one came, would be granted and the
          // write could go ahead. The untouched thesis then does not depend on a declined
          // question.
          QPushButton* yes = buttons->button(QDialogButtonBox::Yes);
          (yes ? yes : buttons->button(QDialogButtonBox::Ok))->click();
        }
      });
      EXPECT_FALSE(c.save());
    }
    EXPECT_EQ(dialogs, 2);
    ASSERT_EQ(shown.size(), 1) << shown.join('|').toStdString();
    EXPECT_TRUE(shown[0].contains("is not what this window opened or saved")) << shown[0].toStdString();
    EXPECT_EQ(testfolder::read(thesis), "a thesis\n");
  }
}

// Every save of the program refuses the files of the analysis an open project was made from,
// naming the file's role, before anything asks whether it is to be replaced: the import of the
// project's CON file given its SOL file, the project's and a graph's Save As, an export and the
// diagram settings. The name is asked again, and the file stays.
TEST_F(GradPlotMainWindow, EverySaveRefusesTheFilesOfAnOpenProjectNamingTheirRoles) {
  ASSERT_FALSE(projectFile_->empty());
  WindowFixture f;
  ASSERT_TRUE(f.window.openFile(QString::fromStdString(*projectFile_)));
  grapher::ProjectDoc* project = f.window.projects().front();
  const std::string graphPath = saveSamplesGraph(f.window, *project, f.folder);
  ASSERT_FALSE(graphPath.empty());
  graph::GraphDoc* graph = f.window.openGraph(graphPath);
  ASSERT_TRUE(graph);
  // The PNG command works on the active graph window, so the graph is brought to the front before
  // the command is expected to become enabled.
  for (QMdiSubWindow* window : f.window.mdiArea()->subWindowList())
    if (qobject_cast<gradplot::GraphWindow*>(window->widget())) f.window.mdiArea()->setActiveSubWindow(window);
  ASSERT_TRUE(f.window.activeGraphWindow());
  // The folder of the CON file also holds the other files of the analysis. The names in the table
  // are looked up there.
  const std::filesystem::path con = project->GetConFilePath(), run = con.parent_path();
  const std::string title = project->GetTitle();
  QAction* png = f.window.action(32873);
  ASSERT_TRUE(gradplottest::waitFor([png] { return png->isEnabled(); }));
  // The three functions that return a result check for false themselves. The export and the
  // settings commands yield nothing to check, so for them the dialogs, the message and the
  // unchanged file have to tell.
  const std::function<void()> import = [&] { EXPECT_FALSE(f.window.newProject(con.string())); };
  const std::function<void()> projectSaveAs = [&] { EXPECT_FALSE(project->DoSave(true)); };
  const std::function<void()> graphSaveAs = [&] { EXPECT_FALSE(f.window.saveGraph(*graph, true)); };
  const std::function<void()> exportPng = [&] { png->trigger(); };
  const std::function<void()> saveSettings = [&] { f.window.saveDiagramSettings(); };
  // Each row pairs one way of saving with a different file and the role the message must give it:
  // an export onto run.out, for example, must be refused as the "print file".
  const struct {
    const char* what;
    const std::function<void()>& save;
    const char* chosen;
    const char* role;
  } cases[] = {{"import", import, "run.sol", "SOL file"},
               {"project", projectSaveAs, "valley_species.dta", "species data file"},
               {"graph", graphSaveAs, "GRADIX.CON", "CON file"},
               {"export", exportPng, "run.out", "print file"},
               {"diagram settings", saveSettings, "valley_cov.dta", "covariable file"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path chosen = run / c.chosen;
    // The file must exist already. Otherwise no replace question could arise, and its unchanged
    // content would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(chosen));
    const std::string before = testfolder::read(chosen);
    QStringList shown;
    int dialogs = 0;
    {
      // The first dialog takes the name, the one that comes back is cancelled; a box gets OK, a
      // question No.
      gradplottest::AnsweringTimer answers([&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
          if (dialogs++ > 0) return static_cast<QDialog*>(files)->reject();
          chooseInFileDialog(*files, QString::fromStdString(run.string()), c.chosen);
          static_cast<QDialog*>(files)->accept();
        } else if (auto* box = qobject_cast<platform::MessageBox*>(modal)) {
          shown << box->text();
          auto* buttons = box->findChild<QDialogButtonBox*>();
          QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
          (ok ? ok : buttons->button(QDialogButtonBox::No))->click();
        }
      });
      c.save();
    }
    EXPECT_EQ(dialogs, 2);
    // The texts of all boxes are joined and compared as a whole, so a second box, such as a
    // replace question before the refusal, fails the check too.
    EXPECT_EQ(shown.join('|').toStdString(), "Cannot save as\n" + chosen.string() + "\nwhich is the " + c.role +
                                                 " of the project " + title + ", open in this program.\nChoose another name.");
    EXPECT_EQ(testfolder::read(chosen), before);
  }
  EXPECT_EQ(f.window.projects().size(), 1u);
}

TEST_F(GradPlotMainWindow, AGraphExportsFromTheMenuAndItsRequestsDieWithIt) {
  ASSERT_FALSE(projectFile_->empty());
  WindowFixture f;
  ASSERT_TRUE(f.window.openFile(QString::fromStdString(*projectFile_)));
  grapher::ProjectDoc* project = f.window.projects().front();
  const std::string path = saveSamplesGraph(f.window, *project, f.folder);
  ASSERT_FALSE(path.empty());
  graph::GraphDoc* doc = f.window.openGraph(path);
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->GetProjectDoc(), project);
  for (QMdiSubWindow* window : f.window.mdiArea()->subWindowList())
    if (qobject_cast<gradplot::GraphWindow*>(window->widget())) f.window.mdiArea()->setActiveSubWindow(window);
  ASSERT_TRUE(f.window.activeGraphWindow());

  // The PNG command, enabled with the graph, writes the file its dialog proposes.
  QAction* png = f.window.action(32873);
  ASSERT_TRUE(gradplottest::waitFor([png] { return png->isEnabled(); }));
  EXPECT_TRUE(f.window.action(32862)->isEnabled());
  // An ordination diagram has no fitted model to plot the residuals of.
  EXPECT_TRUE(gradplottest::waitFor([&f] { return !f.window.action(32860)->isEnabled(); }));
  // Armed before the trigger, which blocks in the dialog. The proposed name is accepted as it
  // stands, so finding samples.png in the folder also checks the proposal made for samples.gph.
  gradplottest::acceptNextSaveDialog();
  png->trigger();
  // An image that cannot be loaded is null and has width 0, so a missing or broken file fails here
  // as well.
  const QImage image(f.folder.filePath("samples.png"));
  EXPECT_GT(image.width(), 100);

  // A request reaches the project's answer after the command that posts it; one posted just
  // before its graph closes is dropped.
  std::vector<long> answered;
  // The handler only records the parameter, so nothing is recreated in this test and the two
  // requests can be told apart by their values, 1 and 0.
  f.window.setProjectRequestHandler(
      [&](grapher::ProjectDoc& to, graph::GraphDoc& from, graph::ProjectRequest request, long param,
          const graph::PlotRequest&) {
        EXPECT_EQ(&to, project);
        EXPECT_EQ(&from, doc);
        EXPECT_EQ(request, graph::kRecreateGraph);
        answered.push_back(param);
      });
  // Posting returns before the handler runs, so the list is still empty on the next line and fills
  // only once the event loop turns.
  doc->Host().PostProjectRequest(*doc, graph::kRecreateGraph, 1, doc->GetFirstDiagram()->Request());
  EXPECT_TRUE(answered.empty());
  ASSERT_TRUE(gradplottest::waitFor([&] { return !answered.empty(); }));
  doc->Host().PostProjectRequest(*doc, graph::kRecreateGraph, 0, doc->GetFirstDiagram()->Request());
  // Deleting the window directly destroys the graph without a turn of the event loop in between,
  // so the second request is still waiting when its graph goes away.
  delete f.window.mdiArea()->activeSubWindow();
  EXPECT_TRUE(f.window.graphs().empty());
  // The condition is never met, so this simply runs the event loop for 300 ms and gives the second
  // request time to arrive if it was not dropped. The result is of no interest.
  gradplottest::waitFor([] { return false; }, 300);
  EXPECT_EQ(answered, std::vector<long>{1});
}

TEST(GradPlotWindows, ZoomBoxItemsAndDisabledWithoutAGraph) {
  WindowFixture f;
  QStringList items;
  for (int i = 0; i < f.window.zoomBox()->count(); ++i) items << f.window.zoomBox()->itemText(i);
  // Order and spacing are part of the check: 100% comes first, and "25 %" has a space where "150%"
  // has none.
  EXPECT_EQ(items, (QStringList{"100%", "25 %", "50 %", "75 %", "150%", "300%", "Whole page", "Page width"}));
  EXPECT_FALSE(f.window.zoomBox()->isEnabled());
  // F5 shows the Properties sheet and hides it again.
  QAction* properties = f.window.action(32796);
  properties->trigger();
  EXPECT_TRUE(properties->isChecked());
  EXPECT_TRUE(f.window.propertiesSheet()->isVisible());
  properties->trigger();
  EXPECT_FALSE(f.window.propertiesSheet()->isVisible());
}

TEST(GradPlotWindows, ZoomDialogFollowsButtonsAndTyping) {
  gradplottest::waitFor([] { return true; }, 0);
  // The dialog takes a factor and shows whole percents, so 1.234 appears as 123. That matches none
  // of the buttons, and the group reports -1 for nothing checked.
  double zoom = 1.234;
  gradplot::ZoomDialog dialog(zoom, 83, 61, false);
  EXPECT_EQ(dialog.buttons()->checkedId(), -1);
  EXPECT_EQ(dialog.percent()->text(), "123");
  // Button 6 puts in the last of the two percents given to the dialog, 61.
  dialog.buttons()->button(6)->click();
  EXPECT_EQ(dialog.percent()->text(), "61");
  dialog.percent()->clear();
  // Typing over the number releases the button again, and accept() writes the typed percent back
  // into the caller's variable as a factor: 80 becomes 0.8.
  QTest::keyClicks(dialog.percent(), "80");
  EXPECT_EQ(dialog.buttons()->checkedId(), -1);
  dialog.accept();
  EXPECT_DOUBLE_EQ(zoom, 0.8);
}

TEST(GradPlotWindows, WorkspaceCancelChangesNothing) {
  gradplot::AppOptions options;
  {
    gradplot::WorkspaceDialog dialog(options);
    // The dialog keeps its edits to itself until accept(), so after reject() the option still has
    // its old value. The second dialog makes the same change, accepts it and does change the
    // options.
    dialog.box(6)->setChecked(false);  // "Sa&ved graph and project files"
    dialog.reject();
  }
  EXPECT_TRUE(options.logGraphs);
  gradplot::WorkspaceDialog dialog(options);
  dialog.box(6)->setChecked(false);
  dialog.box(2)->setChecked(true);
  dialog.accept();
  EXPECT_FALSE(options.logGraphs);
  EXPECT_TRUE(options.showProjectStatOnOpen);
}

TEST(GradPlotWindows, LoadingSettingsAsksFirstWhenTheCurrentOnesChanged) {
  WindowFixture f;
  f.settings.modified = true;
  QString asked;
  QTimer::singleShot(100, [&asked] {
    auto* box = qobject_cast<platform::MessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    asked = box->text();
    // The ampersand that marks the mnemonic is taken out before the comparison, so the button is
    // found whether or not its caption has one.
    for (QPushButton* button : box->findChildren<QPushButton*>())
      if (button->text().remove('&') == "Cancel") button->click();
  });
  f.window.action(32879)->trigger();
  EXPECT_TRUE(asked.startsWith("Current diagram settings were changed:")) << asked.toStdString();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // Cancel ends the command: no file dialog
}

TEST(GradPlotWindows, HelpInAMessageBoxOpensItsTopic) {
  platform::HelpService help(GRADIX_SOURCE_DIR "/grapher/app/help", QStringLiteral("GradPlot Help"));
  // The callback is set for the class as a whole and refers to the local help service. It is
  // therefore replaced by an empty one as soon as the question has been answered, before that
  // service goes out of scope.
  gradplot::QtUserMessages::ConnectHelp([&help](int id) { help.showContext(static_cast<unsigned long>(id)); });
  QString shown;
  QTimer::singleShot(100, [&help, &shown] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    for (QPushButton* button : box->findChildren<QPushButton*>())
      if (button->text() == "Help") button->click();
    // The text is read while the message box is still open, right after the click on Help.
    // Rejecting the box afterwards lets the blocked AskYesNo return.
    if (help.window()) shown = help.window()->shownText();
    if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
  });
  QWidget parent;
  gradplot::QtUserMessages(&parent).AskYesNo("The file you located has name (B.GPW) different\r\nfrom the old one (A.GPW)", 645);
  gradplot::QtUserMessages::ConnectHelp({});
  EXPECT_NE(shown.indexOf("located"), -1) << shown.toStdString();
  help.quit();
}


// Accepts the next modal dialog of the program's own (the plot setup dialogs).
void acceptNextDialog() {
  // The timer has no parent and deletes itself after accepting one dialog. Until then it stays
  // armed for whatever modal dialog comes first, so call this directly before the command that
  // opens the dialog.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, timer, [timer] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      dialog->accept();
      timer->deleteLater();
    }
  });
  timer->start(50);
}

TEST_F(GradPlotMainWindow, ProjectMenuOpensGraphsAndRecreatingIsUndone) {
  ASSERT_FALSE(projectFile_->empty());
  WindowFixture f;
  ASSERT_TRUE(f.window.openFile(QString::fromStdString(*projectFile_)));
  grapher::ProjectDoc* project = f.window.projects().front();
  // This plot command makes its graph at once, with no dialog answer armed, unlike the simple plot
  // below.
  ASSERT_TRUE(f.window.runPlotCommand(32774));
  ASSERT_EQ(f.window.graphs().size(), 1u);
  graph::GraphDoc* doc = f.window.graphs().front();
  EXPECT_EQ(doc->GetProjectDoc(), project);
  EXPECT_EQ(f.window.graphTitle(*doc), "Graph1");

  // The simple plot's dialog, accepted as it opens.
  acceptNextDialog();
  f.window.action(32887)->trigger();
  ASSERT_EQ(f.window.graphs().size(), 2u);

  // The samples labelled by names now: the view's recreate request rebuilds the graph in place,
  // and undo brings the old diagram back.
  const std::uint32_t before = doc->GetFirstDiagram()->Request().itemMask;
  project->GetInfo().settings.sampleLabels = 3;
  doc->Host().PostProjectRequest(*doc, graph::kRecreateGraph, 1, doc->GetFirstDiagram()->Request());
  // The request is only posted, so the change shows up after some turns of the event loop.
  ASSERT_TRUE(gradplottest::waitFor([&] { return doc->GetFirstDiagram()->Request().itemMask != before; }));
  EXPECT_EQ(f.window.graphs().size(), 2u);
  EXPECT_EQ(doc->GetFirstDiagram()->Request().itemMask, 0xCu);
  ASSERT_TRUE(gradplot::UndoInViews(*doc));
  EXPECT_EQ(doc->GetFirstDiagram()->Request().itemMask, before);
}

// The XY diagram dialog answered as a user would: the first sample score as X, two species
// (the second with Ctrl) as responses, plain scatters, then OK.
void answerXYDiagram(bool& answered) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, timer, [timer, &answered] {
    auto* form = dynamic_cast<gradplot::XYDiagramForm*>(QApplication::activeModalWidget());
    if (!form) return;
    // Asked for before the assertions, because a failed one leaves the lambda early and the timer
    // would otherwise keep firing on the same form.
    timer->deleteLater();
    const QStandardItem* results = gradplot::TreeModel::Of(*form->XTree()).ItemAt({QStringLiteral("Analysis Results")});
    ASSERT_TRUE(results);
    form->XTree()->setCurrentIndex(results->child(0)->child(0)->index());
    gradplot::MultiSelectTree* y = form->YTree();
    const QStandardItem* species = y->Model().ItemAt({QStringLiteral("Data Files"), QStringLiteral("Species data")});
    ASSERT_TRUE(species);
    // The clicks are real mouse events, so that Ctrl extends the selection as it does for a user.
    // The point is the middle of the item's rectangle, moved 20 pixels to the right.
    const auto label = [y](const QStandardItem* item) { return y->visualRect(item->index()).center() + QPoint(20, 0); };
    QTest::mouseClick(y->viewport(), Qt::LeftButton, {}, label(species->child(1)));
    QTest::mouseClick(y->viewport(), Qt::LeftButton, Qt::ControlModifier, label(species->child(2)));
    auto* ok = form->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_TRUE(ok->isEnabled());
    // Set only once the choices are made, so a lambda that gave up early leaves it false and the
    // test stops at its own assertion on it.
    answered = true;
    ok->click();
  });
  timer->start(50);
}

TEST_F(GradPlotMainWindow, XYPlotCommandMakesAnXYGraphFromTheDialog) {
  ASSERT_FALSE(projectFile_->empty());
  WindowFixture f;
  ASSERT_TRUE(f.window.openFile(QString::fromStdString(*projectFile_)));
  QAction* command = f.window.action(32832);
  ASSERT_TRUE(command);
  EXPECT_EQ(command->text(), QStringLiteral("&XY(Z) Plot ..."));
  // Lives in the test and is passed by reference, since the answer is given inside the trigger
  // call below, after answerXYDiagram has returned.
  bool answered = false;
  answerXYDiagram(answered);
  command->trigger();
  ASSERT_TRUE(answered);
  ASSERT_EQ(f.window.graphs().size(), 1u);
  // The request must mirror the dialog: two species give two response variables, and the lists of
  // sources and models hold one entry for each of them, in the same number.
  const graph::PlotRequest& made = f.window.graphs().front()->GetFirstDiagram()->Request();
  EXPECT_EQ(made.diagramType, 3);
  EXPECT_EQ(made.itemMask, 0u);
  EXPECT_EQ(made.xItemKind, 1);
  EXPECT_EQ(made.responseVariables.size(), 2u);
  EXPECT_EQ(made.responseDataSources, (std::vector<std::int32_t>{1, 1}));
  EXPECT_EQ(made.responseModels, (std::vector<std::int32_t>{0, 0}));
}

}  // namespace
