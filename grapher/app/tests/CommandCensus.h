#pragma once
// The census of gradplot's commands: a row per command id says where the real main window
// offers it (a menu, a tool bar, a graph view's popup, its keys), in which states of a session
// it is enabled, and what triggering it does. checkCensusRow holds the main window to a row;
// a command the window does not offer fails its row.
//
// Every test file of the suite GradPlotCommandCensus adds its rows with the names of
// CommandIds.h and runs them through checkCensusRows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GraphWindow.h"
#include "app/QtShell.h"
#include "app/tests/WindowTestSupport.h"
#include "app/views/DocumentViews.h"
#include "app/views/GraphItem.h"
#include "app/views/GraphView.h"
#include "dialogs/WorkProgressBox.h"
#include "forms/ProjectForms.h"
#include "graph/document/GraphDoc.h"
#include "graph/objects/GrLabel.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/services/ShellServices.h"
#include "dialogs/MessageBox.h"
#include "project/CommandIds.h"

namespace gradplottest {

namespace cmd = grapher::cmd;

// The states a census session passes through, each one adding to the one before.
enum CensusState : unsigned {
  kNoProject = 1,  // the main window alone
  kProject = 2,    // the bundled example's project open, its window active
  kGraph = 4,      // a new species-and-samples diagram of it active, nothing selected
  kSelected = 8,   // one of its species' labels selected
  kEdited = 16,    // that label nudged once, so there is something to undo
};
inline constexpr unsigned kNever = 0;
inline constexpr unsigned kAlways = kNoProject | kProject | kGraph | kSelected | kEdited;
inline constexpr unsigned kWithProject = kProject | kGraph | kSelected | kEdited;
inline constexpr unsigned kWithGraph = kGraph | kSelected | kEdited;
inline constexpr unsigned kWithSelection = kSelected | kEdited;

inline const char* stateName(unsigned state) {
  switch (state) {
    case kNoProject: return "no project";
    case kProject: return "project";
    case kGraph: return "graph";
    case kSelected: return "selection";
    case kEdited: return "edited graph";
  }
  return "?";
}

// The tool bars, by their window titles.
inline constexpr const char* kMainBar = "Main toolbar";
inline constexpr const char* kToolsBar = "Graph tools";

// A graph view's popup menus: over a selected object, or elsewhere on the page.
enum class Popup { kNone, kOverSelection, kOutside };

// A session of the real main window on the bundled example, brought into a state.
class CensusSession {
 public:
  CensusSession() = default;
  CensusSession(const CensusSession&) = delete;
  CensusSession& operator=(const CensusSession&) = delete;

  // The project file made once per test program from a fresh run of the engine.
  static const std::string& projectFile() {
    static const std::string file = WindowFixture::makeProjectFile();
    return file;
  }

  // Goes forward to the state; false when a step failed.
  bool enter(unsigned target) {
    if (state_ < kProject && target >= kProject) {
      if (projectFile().empty() || !f.window.openFile(QString::fromStdString(projectFile()))) return false;
      state_ = kProject;
    }
    if (state_ < kGraph && target >= kGraph) {
      if (!f.window.runPlotCommand(cmd::kOrdinationSpeciesSamples) || !graphWindow()) return false;
      graphWindow()->grab();  // drawn once, so that the objects know their places
      state_ = kGraph;
    }
    if (state_ < kSelected && target >= kSelected) {
      label_ = findMovableLabel();
      if (!label_) return false;
      graphWindow()->view().Editor().Selection().SelectOnly(label_);
      graphWindow()->grab();
      state_ = kSelected;
    }
    if (state_ < kEdited && target >= kEdited) {
      if (!graphWindow()->view().Editor().Nudge(gradplot::NudgeKey::kRight, false, 1)) return false;
      graphWindow()->grab();
      state_ = kEdited;
    }
    return state_ == target;
  }
  unsigned state() const { return state_; }

  gradplot::MainWindow& window() { return f.window; }
  graph::plots::testing::StubPlotHost& plots() { return f.plots; }
  QDir& folder() { return f.folder; }
  gradplot::GraphWindow* graphWindow() { return f.window.activeGraphWindow(); }
  graph::GraphDoc* graph() { return graphWindow() ? &graphWindow()->document() : nullptr; }
  // The active project's log window brought forward; null without a project.
  gradplot::LogView* activateLog() {
    for (QMdiSubWindow* sub : f.window.mdiArea()->subWindowList())
      if (auto* log = dynamic_cast<gradplot::LogView*>(sub->widget())) {
        f.window.mdiArea()->setActiveSubWindow(sub);
        return log;
      }
    return nullptr;
  }
  // The open project's Log window, left as it is.
  gradplot::LogView* logView() const {
    for (QMdiSubWindow* sub : f.window.mdiArea()->subWindowList())
      if (auto* log = dynamic_cast<gradplot::LogView*>(sub->widget())) return log;
    return nullptr;
  }
  // The label selected on entering kSelected.
  graph::CGrLabel* label() const { return label_; }

  // The graph as its file would hold it.
  std::vector<std::uint8_t> graphBytes() { return graph() ? graph()->SaveBytes() : std::vector<std::uint8_t>{}; }

  // Every command's enabled state brought up to date, as the idle passes and opening the menus do.
  void refreshCommands() {
    std::function<void(QMenu*)> show = [&show](QMenu* menu) {
      emit menu->aboutToShow();
      for (QAction* action : menu->actions())
        if (action->menu()) show(action->menu());
    };
    for (QAction* top : f.window.menuBar()->actions())
      if (top->menu()) show(top->menu());
    waitFor([] { return false; }, 300);
  }

  // The entries of the graph view's popup at a place: over the first selected object, or on
  // empty page.
  QList<QAction*> popupEntries(Popup popup) {
    QList<QAction*> entries;
    gradplot::GraphWindow* window = graphWindow();
    if (!window || popup == Popup::kNone) return entries;
    const std::optional<QPoint> at = popup == Popup::kOverSelection ? selectionCentre() : emptyPlace();
    if (!at) return entries;
    bool shown = false;
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &entries, &shown] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      std::function<void(QMenu*)> collect = [&](QMenu* m) {
        for (QAction* action : m->actions()) {
          if (action->menu()) collect(action->menu());
          else if (!action->isSeparator()) entries << action;
        }
      };
      collect(menu);
      shown = true;
      menu->close();
      timer->deleteLater();
    });
    timer->start(20);
    QWidget* viewport = window->view().viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, *at, viewport->mapToGlobal(*at));
    QApplication::sendEvent(viewport, &event);
    waitFor([&shown] { return shown; }, 2000);
    if (!shown) delete timer;
    return entries;
  }

  std::optional<QPoint> selectionCentre() {
    const auto& selected = graphWindow()->view().Editor().Selection().Objects();
    if (selected.empty()) return std::nullopt;
    const draw::Rect r = selected.front()->deviceRect;
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }

  // The graph objects of the active graph.
  int objectCount() {
    int count = 0;
    for (const auto& diagram : graph()->Diagrams())
      if (diagram->Root()) diagram->Root()->ForEachLeaf([&count](graph::CGrObject&) { ++count; });
    return count;
  }

  // A point of the view with no object under it.
  std::optional<QPoint> emptyPlace() {
    QWidget* viewport = graphWindow()->view().viewport();
    for (int y = 5; y < viewport->height(); y += 7)
      for (int x = 5; x < viewport->width(); x += 7)
        if (!graph()->HitTest({x, y})) return QPoint(x, y);
    return std::nullopt;
  }

 private:
  // A species' label: movable, naming its symbol, an item of the project.
  graph::CGrLabel* findMovableLabel() {
    int count = 0;
    std::vector<graph::CGrObject*> all;
    graph()->SelectInRect({-100000, -100000, 100000, 100000}, count, all);
    for (graph::CGrObject* object : all)
      if (auto* label = dynamic_cast<graph::CGrLabel*>(object);
          label && label->IsMovable() && !label->IsLocked() && label->GetLabelledObject() &&
          gradplot::FindGraphItem(*graph(), label).kind == gradplot::GraphItem::Kind::kVariable)
        return label;
    return nullptr;
  }

  WindowFixture f;
  unsigned state_ = kNoProject;
  graph::CGrLabel* label_ = nullptr;
};

// What triggering a command does, checked in a session that is in the row's state.
using CensusEffect = std::function<void(CensusSession&, QAction&)>;

struct CensusRow {
  int id = 0;
  const char* name = "";         // how failures name the row
  const char* menu = nullptr;    // its menu: the titles from the menu bar down, joined by "/"
  const char* toolBar = nullptr;  // kMainBar or kToolsBar
  Popup popup = Popup::kNone;
  std::vector<QKeySequence> keys = {};
  unsigned enabledIn = kAlways;  // the states in which it is enabled, and in no other
  CensusEffect effect = {};
  // The state its effect is checked in; the first of enabledIn when 0.
  unsigned effectIn = 0;
};

// The title path of the menu that holds the action, "" when no menu of the menu bar does.
inline QString menuPathOf(QMenuBar* bar, const QAction* wanted) {
  std::function<QString(QMenu*, const QString&)> find = [&](QMenu* menu, const QString& path) -> QString {
    for (QAction* action : menu->actions()) {
      if (action == wanted) return path;
      if (action->menu()) {
        const QString inner = find(action->menu(), path + "/" + action->text());
        if (!inner.isEmpty()) return inner;
      }
    }
    return QString();
  };
  for (QAction* top : bar->actions())
    if (top->menu()) {
      const QString path = find(top->menu(), top->text());
      if (!path.isEmpty()) return path;
    }
  return QString();
}

inline QToolBar* toolBarNamed(QMainWindow& window, const char* title) {
  for (QToolBar* bar : window.findChildren<QToolBar*>())
    if (bar->windowTitle() == QString::fromLatin1(title)) return bar;
  return nullptr;
}

// Where the row says: the menu, the tool bar, the popup and the keys.
inline void checkOffered(const CensusRow& row) {
  SCOPED_TRACE(row.name);
  CensusSession session;
  QAction* action = session.window().action(row.id);
  ASSERT_NE(action, nullptr) << row.name << " (" << row.id << ") is not a command of the main window";
  const QString menu = menuPathOf(session.window().menuBar(), action);
  if (row.menu) EXPECT_EQ(menu, QString::fromLatin1(row.menu)) << row.name << " is not in its menu";
  else EXPECT_TRUE(menu.isEmpty()) << row.name << " is in the menu " << menu.toStdString();
  if (row.toolBar) {
    QToolBar* bar = toolBarNamed(session.window(), row.toolBar);
    ASSERT_NE(bar, nullptr) << row.toolBar;
    EXPECT_TRUE(bar->actions().contains(action)) << row.name << " is not on the tool bar " << row.toolBar;
    EXPECT_FALSE(action->icon().isNull()) << row.name << " has no picture";
  }
  for (const QKeySequence& keys : row.keys)
    EXPECT_TRUE(action->shortcuts().contains(keys)) << row.name << " lacks the key " << keys.toString().toStdString();
  if (row.popup != Popup::kNone) {
    ASSERT_TRUE(session.enter(row.popup == Popup::kOverSelection ? kSelected : kGraph));
    EXPECT_TRUE(session.popupEntries(row.popup).contains(action)) << row.name << " is not in the view's popup";
  }
}

// Enabled in exactly the row's states.
inline void checkEnabled(const std::vector<CensusRow>& rows) {
  CensusSession session;
  for (unsigned state : {kNoProject, kProject, kGraph, kSelected, kEdited}) {
    ASSERT_TRUE(session.enter(state)) << stateName(state);
    session.refreshCommands();
    for (const CensusRow& row : rows) {
      QAction* action = session.window().action(row.id);
      if (!action) continue;  // its place check fails it
      EXPECT_EQ(action->isEnabled(), (row.enabledIn & state) != 0)
          << row.name << (action->isEnabled() ? " is enabled" : " is disabled") << " with " << stateName(state);
    }
  }
}

inline void checkEffect(const CensusRow& row) {
  SCOPED_TRACE(row.name);
  ASSERT_TRUE(row.effect) << row.name << " has no effect to check";
  unsigned state = row.effectIn;
  if (!state)
    for (unsigned s : {kNoProject, kProject, kGraph, kSelected, kEdited})
      if (row.enabledIn & s) {
        state = s;
        break;
      }
  ASSERT_NE(state, 0u) << row.name << " is never enabled; name the state its effect is checked in";
  CensusSession session;
  ASSERT_TRUE(session.enter(state)) << stateName(state);
  session.refreshCommands();
  QAction* action = session.window().action(row.id);
  ASSERT_NE(action, nullptr);
  row.effect(session, *action);
}

inline void checkCensusRows(const std::vector<CensusRow>& rows) {
  for (const CensusRow& row : rows) checkOffered(row);
  checkEnabled(rows);
  for (const CensusRow& row : rows) checkEffect(row);
}

// Effects ------------------------------------------------------------------------------------

// How the windows that a command opens are answered.
enum class Reply { kCancel, kOk, kYes, kNo };

// Triggers the action and answers every modal window it opens until it returns: a file dialog
// with OK or Yes takes the name it proposes (or fileName) in the folder; a message box gets the reply's
// button, or OK when it has no such button; another dialog is accepted or, for kCancel, rejected.
// Gives the titles of the windows, and the texts of the message boxes, in the order they opened.
inline QStringList triggerAnswering(QAction& action, Reply reply, const QString& folder = QString(),
                                    const QString& fileName = QString()) {
  QStringList seen;
  QPointer<QDialog> answered;
  int waited = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // A progress box asks nothing: answering it would cancel the work it shows.
    if (!dialog || qobject_cast<platform::WorkProgressBox*>(dialog)) return;
    if (dialog == answered) {
      // A window that stays after its answer (a refused file name) is cancelled.
      if (++waited > 30) dialog->reject();
      return;
    }
    answered = dialog;
    waited = 0;
    seen << dialog->windowTitle();
    if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
      const QString name = fileName.isEmpty() ? QFileInfo(files->selectedFiles().value(0)).fileName() : fileName;
      const bool save = reply == Reply::kOk || reply == Reply::kYes;
      if (save && !folder.isEmpty()) chooseInFileDialog(*files, folder, name);
      save ? static_cast<QDialog*>(files)->accept() : files->reject();
    } else if (auto* box = qobject_cast<platform::MessageBox*>(dialog)) {
      seen << box->text();
      auto* buttons = box->findChild<QDialogButtonBox*>();
      const QDialogButtonBox::StandardButton wanted = reply == Reply::kYes  ? QDialogButtonBox::Yes
                                                      : reply == Reply::kNo ? QDialogButtonBox::No
                                                      : reply == Reply::kOk ? QDialogButtonBox::Ok
                                                                            : QDialogButtonBox::Cancel;
      QPushButton* button = buttons ? buttons->button(wanted) : nullptr;
      if (!button && buttons) button = buttons->button(QDialogButtonBox::Ok);
      button ? button->click() : box->reject();
    } else {
      reply == Reply::kCancel ? dialog->reject() : dialog->accept();
    }
  });
  timer.start(30);
  action.trigger();
  return seen;
}

// A modal dialog whose title holds the text opens.
inline CensusEffect opensDialog(const char* title) {
  return [title](CensusSession&, QAction& action) {
    const QStringList seen = triggerAnswering(action, Reply::kCancel);
    ASSERT_FALSE(seen.isEmpty()) << "no dialog opened";
    EXPECT_TRUE(seen.front().contains(QString::fromLatin1(title))) << "opened \"" << seen.front().toStdString() << "\"";
  };
}

// The graph changes, and undoing the document's last command gives it back byte for byte.
inline CensusEffect changesGraphUndoably() {
  return [](CensusSession& session, QAction& action) {
    graph::GraphDoc* doc = session.graph();
    ASSERT_TRUE(doc);
    const auto before = session.graphBytes();
    action.trigger();
    EXPECT_NE(session.graphBytes(), before) << "the graph did not change";
    EXPECT_TRUE(doc->IsModified());
    ASSERT_TRUE(gradplot::UndoInViews(*doc));
    EXPECT_EQ(session.graphBytes(), before) << "undo did not restore the graph";
  };
}

// A window more (or fewer) in the main window's area.
inline CensusEffect changesWindowCount(int by) {
  return [by](CensusSession& session, QAction& action) {
    const auto count = [&session] { return static_cast<int>(session.window().mdiArea()->subWindowList().size()); };
    const int before = count();
    action.trigger();
    EXPECT_TRUE(waitFor([&] { return count() == before + by; }, 3000)) << "windows: " << before << " -> " << count();
  };
}

}  // namespace gradplottest
