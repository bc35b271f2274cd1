// The windows of the workspace: new ones open inside it, the Window menu arranges and lists
// them, and the main window's place is kept between starts.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "app/GradPlotApplication.h"
#include "app/MainWindowGeometry.h"
#include "app/MainWindowPlacement.h"
#include "settings/IniSettingsStore.h"
#include "app/tests/WindowTestSupport.h"
#include "project/CommandIds.h"
#include "testing/TempFolder.h"

namespace {

namespace cmd = grapher::cmd;
using gradplottest::FolderOfFileRemoved;
using gradplottest::ModalReplies;
using gradplottest::WindowFixture;

QMenu* windowMenu(QMenuBar& bar) {
  for (QAction* top : bar.actions())
    if (top->text() == QStringLiteral("&Window")) return top->menu();
  return nullptr;
}

// The window list's entries, as the menu shows them when opened.
QList<QAction*> listedWindows(QMenu& menu) {
  emit menu.aboutToShow();
  QList<QAction*> entries;
  for (QAction* entry : menu.actions())
    if (entry->isCheckable()) entries << entry;
  return entries;
}

TEST(GradPlotWorkspaceWindows, NewWindowsOpenInsideTheWorkspaceAndTheWindowMenuArrangesThem) {
  const std::string project = WindowFixture::makeProjectFile();
  const FolderOfFileRemoved removed(project);
  WindowFixture f;
  const ModalReplies replies(QDialogButtonBox::No);
  ASSERT_TRUE(f.window.openFile(QString::fromStdString(project)));
  QMdiArea& area = *f.window.mdiArea();
  const QRect room(QPoint(0, 0), area.viewport()->size());
  for (int graph = 0; graph < 7; ++graph) {
    ASSERT_TRUE(f.window.runPlotCommand(cmd::kOrdinationSpeciesSamples));
    const QMdiSubWindow* made = area.activeSubWindow();
    EXPECT_TRUE(room.contains(made->geometry())) << "graph " << graph + 1 << " at " << made->x() << "," << made->y();
  }
  const QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::CreationOrder);
  ASSERT_EQ(windows.size(), 9);  // the project's window and log, and seven graphs

  QMenu* menu = windowMenu(*f.window.menuBar());
  ASSERT_TRUE(menu);
  // One entry per window in the order they opened, the active one checked; choosing one brings it forward.
  QList<QAction*> entries = listedWindows(*menu);
  ASSERT_EQ(entries.size(), windows.size());
  for (int i = 0; i < windows.size(); ++i) {
    EXPECT_TRUE(entries[i]->text().endsWith(windows[i]->windowTitle())) << entries[i]->text().toStdString();
    EXPECT_EQ(entries[i]->isChecked(), windows[i] == area.activeSubWindow());
  }
  EXPECT_TRUE(entries[0]->text().startsWith("&1 "));
  entries[2]->trigger();
  EXPECT_EQ(area.activeSubWindow(), windows[2]);
  EXPECT_EQ(listedWindows(*menu).size(), windows.size());  // listed afresh, not added again

  // Tiles never overlap; cascaded windows start inside the workspace, each showing its title bar.
  f.window.action(cmd::kWindowTile)->trigger();
  for (int i = 0; i < windows.size(); ++i) {
    for (int j = i + 1; j < windows.size(); ++j) EXPECT_FALSE(windows[i]->geometry().intersects(windows[j]->geometry()));
  }
  f.window.action(cmd::kWindowCascade)->trigger();
  std::set<int> tops;
  for (const QMdiSubWindow* window : windows) {
    EXPECT_TRUE(room.contains(window->pos()));
    // Large enough to work in: two thirds of the workspace at least.
    EXPECT_GE(window->width(), room.width() * 2 / 3);
    EXPECT_GE(window->height(), room.height() * 2 / 3);
    tops.insert(window->y());
  }
  EXPECT_EQ(tops.size(), static_cast<std::size_t>(windows.size()));
  f.window.close();
}

TEST(GradPlotWorkspaceWindows, TheMainWindowComesBackWhereItWasUnlessThatIsOffEveryScreen) {
  WindowFixture f;
  f.window.hide();
  gradplot::restorePlacement(f.window, gradplot::MainWindowPlacement{40, 50, 700, 500, false});
  EXPECT_EQ(gradplot::placementOf(f.window), (gradplot::MainWindowPlacement{40, 50, 700, 500, false}));
  // Stored on a screen that is no longer there: left where it is.
  gradplot::restorePlacement(f.window, gradplot::MainWindowPlacement{90000, 90000, 700, 500, false});
  EXPECT_EQ(f.window.geometry().topLeft(), QPoint(40, 50));
  gradplot::restorePlacement(f.window, std::nullopt);
  EXPECT_EQ(f.window.geometry().topLeft(), QPoint(40, 50));
  // Maximized: the normal place is what is kept.
  gradplot::restorePlacement(f.window, gradplot::MainWindowPlacement{60, 70, 640, 480, true});
  f.window.show();
  EXPECT_TRUE(f.window.isMaximized());
  const gradplot::MainWindowPlacement kept = gradplot::placementOf(f.window);
  EXPECT_TRUE(kept.maximized);
  EXPECT_EQ(QRect(kept.left, kept.top, kept.width, kept.height), QRect(60, 70, 640, 480));
  f.window.close();
}

TEST(GradPlotWorkspaceWindows, TheProgramStartsWhereItLastEndedAndStoresWhereItEnds) {
  QDir home = testfolder::makeQDir();
  ASSERT_TRUE(QDir(home.path()).mkpath("runtime"));
  QFile::setPermissions(home.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  setenv("XDG_RUNTIME_DIR", home.filePath("runtime").toLocal8Bit().constData(), 1);
  setenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit().constData(), 1);
  const QString file = platform::IniSettingsStore::userFile(QStringLiteral("gradplot"));
  ASSERT_TRUE(file.startsWith(home.path()));
  {
    platform::IniSettingsStore placement(file, QStringLiteral("Main Window"));
    gradplot::writeMainWindowPlacement({30, 40, 800, 600, false}, placement);
    platform::IniSettingsStore tip(file, QStringLiteral("Tip"));
    tip.setValue("StartUp", "1");  // no tip of the day
    ASSERT_TRUE(placement.sync() && tip.sync());
  }
  QRect started;
  const ModalReplies replies(QDialogButtonBox::No);
  QTimer ending;
  QObject::connect(&ending, &QTimer::timeout, [&started] {
    // A quit before the program's own event loop runs is lost: it is asked again until it ends.
    if (started.isValid()) {
      QApplication::quit();
      return;
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* window = qobject_cast<gradplot::MainWindow*>(top);
      if (!window || !window->isVisible() || QApplication::activeModalWidget()) continue;
      started = window->geometry();
      window->setGeometry(50, 60, 820, 610);
      window->close();
      QApplication::quit();
    }
  });
  ending.start(100);
  gradplot::runGradPlot({QStringLiteral("gradplot")});
  EXPECT_EQ(started, QRect(30, 40, 800, 600));
  platform::IniSettingsStore placement(file, QStringLiteral("Main Window"));
  EXPECT_EQ(gradplot::readMainWindowPlacement(placement), (gradplot::MainWindowPlacement{50, 60, 820, 610, false}));
}

}  // namespace
