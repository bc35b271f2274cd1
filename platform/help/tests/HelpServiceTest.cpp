/*
 * Drives the help service and the context help mode against small folders written to disk, and
 * reads the outcome back from the help window's text. Each test writes its pages and topics.map
 * first, then builds the service on that folder, and quits the service at the end.
 */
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
#include "testing/SystemInput.h"
#include "testing/TempFolder.h"

namespace fs = std::filesystem;

TEST(HelpService, ShowsTheTopicOfAnIdOrSaysThereIsNone) {
  platformtest::qtApp();
  const fs::path folder = testfolder::make();
  // Each stream is a temporary: its file is flushed and closed when the statement ends, before the
  // service can read it.
  std::ofstream(folder / "index.html") << "<p>All about the tool</p>";
  std::ofstream(folder / "save.html") << "<p>Saving a table</p>";
  std::ofstream(folder / "topics.map") << "102 save.html\n";

  platform::HelpService help(folder, "Help");
  help.showContext(102);
  ASSERT_NE(help.window(), nullptr);
  EXPECT_TRUE(help.window()->isVisible());
  EXPECT_EQ(help.window()->shownText(), "Saving a table");
  // The map has no 103, so the fixed text must replace the page shown for 102.
  help.showContext(103);
  EXPECT_EQ(help.window()->shownText(), platform::kNoHelpInformation);
  help.showContents();
  EXPECT_EQ(help.window()->shownText(), "All about the tool");
  help.quit();
  QCoreApplication::processEvents();
  // Either outcome passes after pending events have run: a window that is gone or one that is
  // merely hidden.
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
  // Set before show(), since a change of modality has no effect on a visible window. Using show()
  // rather than exec() lets the test go on while the dialog is modal.
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
  help.showContext(7);
  ASSERT_NE(help.window(), nullptr);
  // As a child of the modal dialog the help window escapes its block, and isWindow() confirms that
  // it is still a window of its own, not a widget inside the dialog.
  EXPECT_EQ(help.window()->parentWidget(), &dialog);
  EXPECT_TRUE(help.window()->isWindow());
  EXPECT_TRUE(help.window()->isVisible());
  // Hiding the dialog must release the help window. One that was still its child would be
  // destroyed with the dialog, which goes out of scope before the service.
  dialog.hide();
  ASSERT_NE(help.window(), nullptr);
  EXPECT_EQ(help.window()->parentWidget(), nullptr);
  EXPECT_TRUE(help.window()->isVisible());
  help.quit();
}

// Keys and clicks as the system sends them, through the window.
TEST(ContextHelpMode, AClickInTheModeShowsTheControlsTopicInsteadOfActing) {
  platformtest::qtApp();
  const fs::path folder = testfolder::make();
  std::ofstream(folder / "index.html") << "<p>Contents</p>";
  std::ofstream(folder / "save.html") << "<p>Saving</p>";
  std::ofstream(folder / "dialog.html") << "<p>The dialog</p>";
  std::ofstream(folder / "topics.map") << "102 save.html\n7 dialog.html\n";
  platform::HelpService help(folder, "Help");
  platform::ContextHelpMode mode(help);

  QDialog dialog;
  auto* save = new QPushButton("Save", &dialog);
  auto* other = new QPushButton("Other", &dialog);
  // Without a layout both buttons start at the same corner, where one would cover the other and
  // take its clicks.
  other->move(0, 60);
  // Both buttons share the counter, so zero proves that neither acted.
  int clicks = 0;
  QObject::connect(save, &QPushButton::clicked, [&clicks] { ++clicks; });
  QObject::connect(other, &QPushButton::clicked, [&clicks] { ++clicks; });
  platform::ContextHelpMode::setContext(save, 102);
  dialog.resize(200, 120);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

  platformtest::keyThroughWindow(dialog, Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_TRUE(mode.isActive());
  platformtest::clickThroughWindow(*save);
  EXPECT_EQ(clicks, 0);
  // One click ends the mode, so the next case has to enter it again.
  EXPECT_FALSE(mode.isActive());
  ASSERT_NE(help.window(), nullptr);
  EXPECT_EQ(help.window()->shownText(), "Saving");

  // A control without a topic says so and ends the mode without acting.
  platformtest::keyThroughWindow(dialog, Qt::Key_F1, Qt::ShiftModifier);
  platformtest::clickThroughWindow(*other);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(mode.isActive());
  EXPECT_EQ(help.window()->shownText(), platform::kNoHelpInformation);

  dialog.activateWindow();
  platformtest::clickThroughWindow(*save);
  // Outside the mode the same button acts: the count goes from 0 to 1.
  EXPECT_EQ(clicks, 1);
  // F1 opens the window's own topic, or the contents where it has none.
  platformtest::keyThroughWindow(dialog, Qt::Key_F1);
  EXPECT_EQ(help.window()->shownText(), "Contents");
  // With 7 mapped to dialog.html, the key that just gave the contents now gives this page.
  platform::ContextHelpMode::setContext(&dialog, 7);
  platformtest::keyThroughWindow(dialog, Qt::Key_F1);
  EXPECT_EQ(help.window()->shownText(), "The dialog");
  platformtest::keyThroughWindow(dialog, Qt::Key_F1, Qt::ShiftModifier);
  platformtest::keyThroughWindow(dialog, Qt::Key_Escape);
  EXPECT_FALSE(mode.isActive());
  help.quit();
}
