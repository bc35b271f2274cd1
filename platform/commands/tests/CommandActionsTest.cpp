#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPixmap>
#include <QPixmapCache>
#include <QWidget>

#include "commands/CommandActions.h"
#include "testing/QtTestApp.h"

TEST(CommandActions, ACommandRunsFromItsMenuAndIsFoundByItsId) {
  platformtest::qtApp();
  QWidget window;
  QMenu menu;
  platform::CommandActions commands(window);
  int runs = 0;
  QAction* open = commands.add(&menu, 7, QStringLiteral("&Open"), QKeySequence(QStringLiteral("Ctrl+O")), [&] { ++runs; });

  EXPECT_EQ(commands.find(7), open);
  EXPECT_EQ(commands.find(8), nullptr);
  EXPECT_TRUE(menu.actions().contains(open));
  EXPECT_TRUE(window.actions().contains(open));
  EXPECT_EQ(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
  ASSERT_TRUE(open->isEnabled());
  open->trigger();
  EXPECT_EQ(runs, 1);
  // What follows every command sees its effect.
  int runsSeen = 0;
  commands.setAfterEach([&] { runsSeen = runs; });
  open->trigger();
  EXPECT_EQ(runsSeen, 2);
}

TEST(CommandActions, ACommandWithoutMenuOrRunBelongsToTheWindowDisabled) {
  platformtest::qtApp();
  QWidget window;
  platform::CommandActions commands(window);
  QAction* later = commands.add(nullptr, 3, QStringLiteral("Later"), {}, {});
  EXPECT_FALSE(later->isEnabled());
  EXPECT_TRUE(later->shortcut().isEmpty());
  EXPECT_TRUE(window.actions().contains(later));
  EXPECT_EQ(commands.find(3), later);
}

// The pixmaps Qt cached while a command ran (for the icons of the dialogs it showed, which are
// closed when it returns) are gone after it; those cached before are kept while it runs.
TEST(CommandActions, ACommandLeavesNoCachedPixmapsBehind) {
  platformtest::qtApp();
  QWidget window;
  platform::CommandActions commands(window);
  QPixmap icon(16, 16);
  icon.fill(Qt::red);
  ASSERT_TRUE(QPixmapCache::insert(QStringLiteral("earlier"), icon));
  bool keptWhileRunning = false;
  QAction* show = commands.add(nullptr, 1, QStringLiteral("Show"), {}, [&] {
    keptWhileRunning = QPixmapCache::find(QStringLiteral("earlier"), nullptr);
    QPixmapCache::insert(QStringLiteral("dialog icon"), icon);
  });
  show->trigger();
  EXPECT_TRUE(keptWhileRunning);
  EXPECT_FALSE(QPixmapCache::find(QStringLiteral("earlier"), nullptr));
  EXPECT_FALSE(QPixmapCache::find(QStringLiteral("dialog icon"), nullptr));
}
