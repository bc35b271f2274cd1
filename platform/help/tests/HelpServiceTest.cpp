#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QDialog>
#include <QPushButton>
#include <QTest>

#include "help/ContextHelpMode.h"
#include "help/HelpService.h"
#include "help/HelpWindow.h"
#include "testing/QtTestApp.h"
#include "testing/TempFolder.h"

namespace fs = std::filesystem;

TEST(HelpService, ShowsTheTopicOfAnIdOrSaysThereIsNone) {
  platformtest::qtApp();
  const fs::path folder = testfolder::make();
  std::ofstream(folder / "index.html") << "<p>All about the tool</p>";
  std::ofstream(folder / "save.html") << "<p>Saving a table</p>";
  std::ofstream(folder / "topics.map") << "102 save.html\n";

  platform::HelpService help(folder, "Help");
  help.showContext(102);
  ASSERT_NE(help.window(), nullptr);
  EXPECT_TRUE(help.window()->isVisible());
  EXPECT_EQ(help.window()->shownText(), "Saving a table");
  help.showContext(103);
  EXPECT_EQ(help.window()->shownText(), platform::kNoHelpInformation);
  help.showContents();
  EXPECT_EQ(help.window()->shownText(), "All about the tool");
  help.quit();
  QCoreApplication::processEvents();
  EXPECT_TRUE(help.window() == nullptr || !help.window()->isVisible());
}

// A modal dialog blocks every window that is not its own: the help window opened while it runs
// is its window, and stays open on its own when the dialog closes.
TEST(HelpService, AModalDialogNeverBlocksTheHelpWindow) {
  platformtest::qtApp();
  const fs::path folder = testfolder::make();
  std::ofstream(folder / "topics.map") << "7 seven.html\n";
  std::ofstream(folder / "seven.html") << "<p>Seven</p>";
  platform::HelpService help(folder, "Help");
  QDialog dialog;
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
  help.showContext(7);
  ASSERT_NE(help.window(), nullptr);
  EXPECT_EQ(help.window()->parentWidget(), &dialog);
  EXPECT_TRUE(help.window()->isWindow());
  EXPECT_TRUE(help.window()->isVisible());
  dialog.hide();
  ASSERT_NE(help.window(), nullptr);
  EXPECT_EQ(help.window()->parentWidget(), nullptr);
  EXPECT_TRUE(help.window()->isVisible());
  help.quit();
}

TEST(ContextHelpMode, AClickInTheModeShowsTheControlsTopicInsteadOfActing) {
  platformtest::qtApp();
  const fs::path folder = testfolder::make();
  std::ofstream(folder / "index.html") << "<p>Contents</p>";
  std::ofstream(folder / "save.html") << "<p>Saving</p>";
  std::ofstream(folder / "topics.map") << "102 save.html\n";
  platform::HelpService help(folder, "Help");
  platform::ContextHelpMode mode(help);

  QPushButton save("Save");
  int clicks = 0;
  QObject::connect(&save, &QPushButton::clicked, [&clicks] { ++clicks; });
  platform::ContextHelpMode::setContext(&save, 102);
  save.show();

  QTest::keyClick(&save, Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_TRUE(mode.isActive());
  QTest::mouseClick(&save, Qt::LeftButton);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(mode.isActive());
  ASSERT_NE(help.window(), nullptr);
  EXPECT_EQ(help.window()->shownText(), "Saving");

  QTest::mouseClick(&save, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  QTest::keyClick(&save, Qt::Key_F1);
  EXPECT_EQ(help.window()->shownText(), "Contents");
  QTest::keyClick(&save, Qt::Key_F1, Qt::ShiftModifier);
  QTest::keyClick(&save, Qt::Key_Escape);
  EXPECT_FALSE(mode.isActive());
  help.quit();
}
