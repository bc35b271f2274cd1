// The Edit commands where the main window's and a window's own commands meet: the Log window
// takes its editing keys, and a graph's tree view undoes and redoes the graph's edits.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextCursor>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/GraphWindow.h"
#include "app/QtShell.h"
#include "app/tests/WindowTestSupport.h"
#include "app/trees/GraphTreeView.h"
#include "app/views/GraphView.h"
#include "forms/ProjectForms.h"
#include "graph/document/GraphDoc.h"
#include "graph/objects/GrLabel.h"
#include "project/CommandIds.h"
#include "project/ProjectLog.h"

namespace {

namespace cmd = grapher::cmd;
using gradplottest::FolderOfFileRemoved;
using gradplottest::ModalReplies;
using gradplottest::waitFor;
using gradplottest::WindowFixture;

QMdiSubWindow* frameOf(QMdiArea& area, const std::function<bool(QWidget*)>& holds) {
  for (QMdiSubWindow* sub : area.subWindowList())
    if (holds(sub->widget())) return sub;
  return nullptr;
}

TEST(GradPlotEditingWindows, LogWindowShowsNewEntriesAndTakesItsEditingKeys) {
  const std::string project = WindowFixture::makeProjectFile();
  const FolderOfFileRemoved removed(project);
  WindowFixture f;
  const ModalReplies replies(QDialogButtonBox::No);
  ASSERT_TRUE(f.window.openFile(QString::fromStdString(project)));
  QMdiSubWindow* frame = frameOf(*f.window.mdiArea(), [](QWidget* w) { return dynamic_cast<gradplot::LogView*>(w); });
  ASSERT_TRUE(frame);
  auto* log = static_cast<gradplot::LogView*>(frame->widget());

  // What the program logs while the project is open shows at once.
  ASSERT_TRUE(grapher::AddToProjectLog(f.window.shell().ProjectLog(), "Noted while open\r\n", grapher::kLogNote));
  EXPECT_TRUE(log->toPlainText().contains("Noted while open"));

  // The keys reach the log, though the main window's Edit commands have the same keys.
  f.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
  f.window.mdiArea()->setActiveSubWindow(frame);
  log->setFocus();
  ASSERT_TRUE(waitFor([log] { return log->hasFocus(); }, 3000));
  const auto selectFirst = [log](int count) {
    QTextCursor cursor(log->document());
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, count);
    log->setTextCursor(cursor);
    return cursor.selectedText();
  };
  QApplication::clipboard()->clear();
  const QString words = selectFirst(6);
  QTest::keyClick(log, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), words);
  QTest::keyClick(log, Qt::Key_Delete);
  EXPECT_FALSE(log->toPlainText().startsWith(words));
  QApplication::clipboard()->setText(QStringLiteral("pasted note "));
  QTest::keyClick(log, Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(log->toPlainText().startsWith("pasted note ")) << log->toPlainText().toStdString();
  const QString cut = selectFirst(7);
  QTest::keyClick(log, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), cut);
  EXPECT_TRUE(log->toPlainText().startsWith("note ")) << log->toPlainText().toStdString();
  // The edits are the log's, which the project saves.
  EXPECT_EQ(f.window.projects().front()->GetLogDoc()->GetText().rfind("note ", 0), 0u);
  EXPECT_TRUE(f.window.projects().front()->GetLogDoc()->IsModified());
  f.window.close();
}

// A movable label of the graph, or null.
graph::CGrLabel* movableLabel(graph::GraphDoc& doc) {
  int count = 0;
  std::vector<graph::CGrObject*> all;
  doc.SelectInRect({-100000, -100000, 100000, 100000}, count, all);
  for (graph::CGrObject* object : all)
    if (auto* label = dynamic_cast<graph::CGrLabel*>(object); label && label->IsMovable() && !label->IsLocked())
      return label;
  return nullptr;
}

// The project opened and its species and samples diagram plotted and drawn once, so that the
// objects know their places; null when a step failed.
gradplot::GraphWindow* plotExampleGraph(WindowFixture& f, const std::string& project) {
  if (!f.window.openFile(QString::fromStdString(project)) || !f.window.runPlotCommand(cmd::kOrdinationSpeciesSamples))
    return nullptr;
  gradplot::GraphWindow* window = f.window.activeGraphWindow();
  if (window) window->grab();
  return window;
}

TEST(GradPlotEditingWindows, UndoAndRedoActOnTheGraphWhileItsTreeViewIsActive) {
  const std::string project = WindowFixture::makeProjectFile();
  const FolderOfFileRemoved removed(project);
  WindowFixture f;
  const ModalReplies replies(QDialogButtonBox::No);
  gradplot::GraphWindow* graphWindow = plotExampleGraph(f, project);
  ASSERT_TRUE(graphWindow);
  graph::GraphDoc& doc = graphWindow->document();
  graph::CGrLabel* label = movableLabel(doc);
  ASSERT_TRUE(label);
  // The tree opens, and becomes the active window, before the edit: the graph file notes an open tree.
  ASSERT_TRUE(f.window.openTreeView(doc));
  // The graph as stored once its windows have drawn it.
  const auto settled = [&doc, graphWindow] {
    waitFor([] { return false; }, 300);
    graphWindow->grab();
    return doc.SaveBytes();
  };
  const std::vector<std::uint8_t> before = settled();
  graphWindow->view().Editor().Selection().SelectOnly(label);
  ASSERT_TRUE(graphWindow->view().Editor().Nudge(gradplot::NudgeKey::kRight, false, 1));
  const std::vector<std::uint8_t> edited = settled();
  ASSERT_NE(edited, before);
  ASSERT_TRUE(dynamic_cast<gradplot::GraphTreeView*>(f.window.mdiArea()->activeSubWindow()->widget()));

  QAction* undo = f.window.action(cmd::kUndo);
  ASSERT_TRUE(waitFor([undo] { return undo->isEnabled() && undo->text().startsWith("Undo "); }, 3000))
      << "Undo greyed in the tree: " << undo->text().toStdString();
  undo->trigger();
  EXPECT_EQ(settled(), before);
  ASSERT_TRUE(waitFor([&f] { return f.window.action(cmd::kRedo)->isEnabled(); }, 3000)) << "Redo greyed in the tree";
  f.window.action(cmd::kRedo)->trigger();
  EXPECT_EQ(settled(), edited);
  // The tree still is the active window.
  EXPECT_TRUE(dynamic_cast<gradplot::GraphTreeView*>(f.window.mdiArea()->activeSubWindow()->widget()));
  f.window.close();
}

// The commands follow an edit at once: after a command, and when a menu opens after an edit made
// in the view. No events are processed between, so no idle pass is what updates them.
TEST(GradPlotEditingWindows, TheCommandsFollowAnEditAtOnce) {
  const std::string project = WindowFixture::makeProjectFile();
  const FolderOfFileRemoved removed(project);
  WindowFixture f;
  const ModalReplies replies(QDialogButtonBox::No);
  gradplot::GraphWindow* graphWindow = plotExampleGraph(f, project);
  ASSERT_TRUE(graphWindow);
  graph::CGrLabel* label = movableLabel(graphWindow->document());
  ASSERT_TRUE(label);
  QAction* undo = f.window.action(cmd::kUndo);
  QMenu* edit = nullptr;
  for (QAction* top : f.window.menuBar()->actions())
    if (top->text() == "&Edit") edit = top->menu();
  ASSERT_TRUE(edit);

  graphWindow->view().Editor().Selection().SelectOnly(label);
  ASSERT_TRUE(graphWindow->view().Editor().Nudge(gradplot::NudgeKey::kRight, false, 1));
  emit edit->aboutToShow();
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_TRUE(undo->text().startsWith("Undo ")) << undo->text().toStdString();
  undo->trigger();
  EXPECT_EQ(undo->text(), "Can't undo");
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_TRUE(f.window.action(cmd::kRedo)->isEnabled());

  graphWindow->view().Editor().Selection().SelectOnly(label);
  f.window.action(cmd::kLockSelected)->trigger();
  ASSERT_TRUE(label->IsLocked());
  EXPECT_EQ(undo->text(), "Undo Lock Label\tCtrl+Z");
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_FALSE(f.window.action(cmd::kLockSelected)->isEnabled());
  f.window.close();
}

}  // namespace
