#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "CommandActions.h"
#include "QtTestApp.h"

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
