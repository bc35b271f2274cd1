#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QDir>
#include <filesystem>
#include <string>

#include "merge/app/MergeDialog.h"
#include "dialogs/NumberEdit.h"
#include "help/ContextHelpMode.h"
#include "help/HelpService.h"
#include "help/HelpWindow.h"
#include "testing/QtTestApp.h"
#include "testing/SystemInput.h"
#include "testing/RecordingPrompt.h"
#include "testing/SaveDialogAnswers.h"
#include "testing/SaveTraps.h"
#include "testing/TempFolder.h"
#include "common/tests/TestReader.h"

namespace {

class TestDialog : public merge::MergeDialog {
 public:
  explicit TestDialog(platform::UserPrompt& prompt) : MergeDialog(nullptr, prompt, nullptr) {}
  QStringList chosen;

 protected:
  QStringList askInputFiles(const platform::FileDialogRequest&) override { return chosen; }
  QString askOutputFile(const platform::FileDialogRequest&) override { return {}; }
};

}  // namespace

TEST(MergeDialog, MergeIsEnabledOnlyWithFilesAndAddAppends) {
  platformtest::qtApp();
  platformtest::RecordingPrompt prompt;
  TestDialog dialog(prompt);
  EXPECT_EQ(dialog.windowTitle(), "GradMerge");
  EXPECT_FALSE(dialog.mergeButton()->isEnabled());
  EXPECT_EQ(dialog.occurrenceEdit()->text(), "0");
  dialog.addButton()->click();  // Cancel
  EXPECT_FALSE(dialog.mergeButton()->isEnabled());
  dialog.chosen = {"/data/a.dta", "/data/b.dta"};
  dialog.addButton()->click();
  dialog.chosen = {"/data/c.dta"};
  dialog.addButton()->click();
  ASSERT_EQ(dialog.fileList()->count(), 3);
  EXPECT_EQ(dialog.fileList()->item(2)->text(), "/data/c.dta");
  EXPECT_TRUE(dialog.mergeButton()->isEnabled());
  dialog.clearButton()->click();
  EXPECT_EQ(dialog.fileList()->count(), 0);
  EXPECT_FALSE(dialog.mergeButton()->isEnabled());
}

// F1 and context help as the system delivers them, through the window.
TEST(MergeDialog, F1ShowsTheDialogsTopicAndContextHelpTakesTheClick) {
  platformtest::qtApp();
  platformtest::RecordingPrompt prompt;
  platform::HelpService help(HELP_FOLDER, "GradMerge Help");
  platform::ContextHelpMode mode(help);
  TestDialog dialog(prompt);
  dialog.chosen = {"/data/a.dta"};
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  platformtest::keyThroughWindow(dialog, Qt::Key_F1);
  ASSERT_NE(help.window(), nullptr);
  const QString topic = help.window()->shownText();
  EXPECT_TRUE(topic.startsWith("GradMerge")) << topic.toStdString();

  help.quit();
  platformtest::keyThroughWindow(dialog, Qt::Key_F1, Qt::ShiftModifier);
  platformtest::clickThroughWindow(*dialog.addButton());
  EXPECT_FALSE(mode.isActive());
  EXPECT_EQ(dialog.fileList()->count(), 0);  // Add did not run
  ASSERT_NE(help.window(), nullptr);
  EXPECT_EQ(help.window()->shownText(), topic);
  dialog.activateWindow();
  platformtest::clickThroughWindow(*dialog.addButton());
  EXPECT_EQ(dialog.fileList()->count(), 1);
  help.quit();
}

TEST(MergeDialog, MergeTakesTheListOrderAndChecksTheThreshold) {
  platformtest::qtApp();
  platformtest::RecordingPrompt prompt;
  TestDialog dialog(prompt);
  dialog.chosen = {"/no/a.dta", "/no/b.dta"};
  dialog.addButton()->click();
  // The user drags b above a.
  QListWidgetItem* moved = dialog.fileList()->takeItem(1);
  dialog.fileList()->insertItem(0, moved);
  dialog.occurrenceEdit()->setText("25001");
  dialog.mergeButton()->click();
  EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Please enter an integer between 0 and 25000."});
  prompt.shown.clear();
  dialog.occurrenceEdit()->setText("2");
  dialog.nameCheckBox()->setChecked(true);
  dialog.mergeButton()->click();
  EXPECT_EQ(dialog.model().files(), (std::vector<std::string>{"/no/b.dta", "/no/a.dta"}));
  EXPECT_EQ(dialog.model().minOccurrences(), 2);
  EXPECT_FALSE(dialog.model().request().checkNames);
  EXPECT_EQ(prompt.texts(), std::vector<std::string>{"File /no/b.dta\r\n is not accessible!\r\nNo such file or directory"});
}

namespace {

// The merged table is written where the user's save dialog says, through its question.
class SavingDialog : public merge::MergeDialog {
 public:
  explicit SavingDialog(platform::UserPrompt& prompt) : MergeDialog(toolstest::reader(), prompt, nullptr) {}

 protected:
  QStringList askInputFiles(const platform::FileDialogRequest&) override {
    return {GRADIX_EXAMPLES_DIR "/valley_species.dta", GRADIX_EXAMPLES_DIR "/valley_cov.dta"};
  }
};

}  // namespace

// The merged table against what a received folder may hold at its name: each is refused or
// asked about naming the file the save would reach, and with Return nothing is made or replaced.
TEST(MergeDialog, TheMergedTableRefusesOrAsksAboutAReceivedLinkNamingItsTarget) {
  platformtest::qtApp();
  QDir root = testfolder::makeQDir();
  const std::filesystem::path received = root.filePath("received").toStdString(), home = root.filePath("home").toStdString();
  std::filesystem::create_directories(received);
  std::filesystem::create_directories(home);
  const auto traps = platformtest::saveTraps(received, home, "merged.dta");
  platformtest::layTraps(traps);
  const auto before = platformtest::filesBelow({received, home});
  platformtest::RecordingPrompt prompt;
  SavingDialog dialog(prompt);
  dialog.addButton()->click();
  for (const platformtest::SaveTrap& trap : traps) {
    platformtest::SaveDialogAnswers answers(QString::fromStdString(trap.chosen.string()));
    dialog.mergeButton()->click();
    EXPECT_TRUE(platformtest::refusedOrAskedNaming(trap, answers.texts));
  }
  EXPECT_EQ(platformtest::filesBelow({received, home}), before);
}
