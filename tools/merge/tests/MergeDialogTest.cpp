#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QDir>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "merge/app/MergeDialog.h"
#include "dialogs/NumberEdit.h"
#include "dialogs/WorkProgressBox.h"
#include "help/ContextHelpMode.h"
#include "help/HelpService.h"
#include "help/HelpWindow.h"
#include "common/tests/KnownFileSaves.h"
#include "testing/LongWorkUser.h"
#include "testing/QtTestApp.h"
#include "testing/SystemInput.h"
#include "testing/RecordingPrompt.h"
#include "testing/SaveDialogAnswers.h"
#include "testing/SaveTraps.h"
#include "testing/TempFolder.h"
#include "common/tests/TestReader.h"
#include "testing/SystemText.h"

namespace {

class TestDialog : public merge::MergeDialog {
 public:
  explicit TestDialog(platform::UserPrompt& prompt) : MergeDialog(nullptr, prompt, nullptr) {}
  QStringList chosen;

 protected:
  QStringList askInputFiles(const platform::FileDialogRequest&) override { return chosen; }
  QString askOutputFile(const platform::FileDialogRequest&, const platform::RefusedName&) override { return {}; }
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
  EXPECT_EQ(prompt.texts(), std::vector<std::string>{"File /no/b.dta\r\n is not accessible!\r\n" + testfolder::systemText(ENOENT)});
}

namespace {

// The merged table is written where the user's save dialog says, through its question.
class SavingDialog : public merge::MergeDialog {
 public:
  explicit SavingDialog(platform::UserPrompt& prompt) : MergeDialog(toolstest::reader(), prompt, nullptr) {}
  QStringList inputs = {GRADIX_EXAMPLES_DIR "/valley_species.dta", GRADIX_EXAMPLES_DIR "/valley_cov.dta"};

 protected:
  QStringList askInputFiles(const platform::FileDialogRequest&) override { return inputs; }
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

// The merged table in the save dialog: one of the files merged or the initialization file is
// refused naming its role and the dialog comes back; a file of the suite's own is asked about by
// what it is. With Return nothing is replaced.
TEST(MergeDialog, TheDialogRefusesAFileMergedAndNamesAKnownFileItWouldReplace) {
  platformtest::qtApp();
  const std::filesystem::path folder = testfolder::make();
  for (const char* name : {"valley_species.dta", "valley_env.dta"})
    std::filesystem::copy_file(std::filesystem::path(GRADIX_EXAMPLES_DIR) / name, folder / name);
  const std::string env = (folder / "valley_env.dta").string();
  std::vector<knownfiles::SaveCase> cases = knownfiles::saveCases(folder);
  cases.push_back({env, "Cannot write the output to\r\n" + env + "\r\nwhich is file 2 of this merge: the output would "
                        "replace it.\r\nChoose another name.", ""});
  const auto before = platformtest::filesBelow({folder});
  platformtest::RecordingPrompt prompt;
  SavingDialog dialog(prompt);
  dialog.inputs = {QString::fromStdString((folder / "valley_species.dta").string()), QString::fromStdString(env)};
  dialog.addButton()->click();
  toolstest::expectRefusedOrNamed(cases, prompt, [&dialog] { dialog.mergeButton()->click(); });
  EXPECT_EQ(platformtest::filesBelow({folder}), before);
}

namespace {

// A full-format data file of `samples` x `variables` counts, large enough for a merge that takes
// a while.
std::filesystem::path writeWideFile(const std::filesystem::path& folder, const std::string& name, int samples,
                                    int variables) {
  const std::filesystem::path path = folder / name;
  std::ofstream data(path);
  data << "wide\n(I5,10F4.0/(5X,10F4.0))\n" << variables << "\n";
  char field[16];
  for (int sample = 0; sample <= samples; ++sample) {
    std::snprintf(field, sizeof field, "%5d", sample == samples ? 0 : sample + 1);
    data << field;
    for (int v = 0; v < variables; ++v) {
      if (v > 0 && v % 10 == 0) data << "\n     ";
      std::snprintf(field, sizeof field, "%4d", sample == samples ? 0 : (sample * 7 + v * 3) % 5);
      data << field;
    }
    data << "\n";
  }
  for (int v = 0; v < variables; ++v) {
    std::snprintf(field, sizeof field, "%-8s", (name.substr(0, 1) + std::to_string(v)).c_str());
    data << field << (v % 10 == 9 || v + 1 == variables ? "\n" : "");
  }
  for (int sample = 0; sample < samples; ++sample) {
    std::snprintf(field, sizeof field, "%-8s", ("s" + std::to_string(sample + 1)).c_str());
    data << field << (sample % 10 == 9 || sample + 1 == samples ? "\n" : "");
  }
  return path;
}

// Rows of the files of a merge that reports as it goes: the users of the tests hold it until
// they have acted.
constexpr int kWideRows = 200;

// A merge of two wide files into `output`, counting the output dialogs.

class WideMergeDialog : public merge::MergeDialog {
 public:
  WideMergeDialog(platform::UserPrompt& prompt, const std::filesystem::path& folder, std::filesystem::path output)
      : MergeDialog(toolstest::reader(), prompt, nullptr),
        inputs_{QString::fromStdString(writeWideFile(folder, "a.dta", kWideRows, 300).string()),
                QString::fromStdString(writeWideFile(folder, "b.dta", kWideRows, 300).string())},
        output_(std::move(output)) {}
  int outputDialogs = 0;

 protected:
  QStringList askInputFiles(const platform::FileDialogRequest&) override { return inputs_; }
  QString askOutputFile(const platform::FileDialogRequest&, const platform::RefusedName&) override {
    ++outputDialogs;
    return QString::fromStdString(output_.string());
  }

 private:
  QStringList inputs_;
  std::filesystem::path output_;
};

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// A merge keeps the window from the user until it ends: a double-click on Merge, a switch
// clicked and a key typed into the threshold, each as the system delivers them while the merge
// runs, reach nothing. One merge runs, on the options it started with: one output dialog, one
// report, a data file (not the TAB table of the switch clicked).
TEST(MergeDialog, AMergeKeepsTheWindowAndItsOptionsUntilItEnds) {
  platformtest::qtApp();
  const std::filesystem::path folder = testfolder::make();
  const std::filesystem::path output = folder / "merged.dta";
  platformtest::RecordingPrompt prompt;
  WideMergeDialog dialog(prompt, folder, output);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  dialog.addButton()->click();
  platformtest::RestlessUser user(dialog, [&dialog] {
    platformtest::doubleClickThroughWindow(*dialog.mergeButton());
    platformtest::clickThroughWindow(*dialog.tabCheckBox());
    dialog.occurrenceEdit()->setFocus();
    platformtest::keyThroughWindow(dialog, Qt::Key_9);
  });
  user.start();
  platformtest::clickThroughWindow(*dialog.mergeButton());
  user.stop();
  EXPECT_GT(user.rounds(), 5);
  EXPECT_TRUE(user.sawProgress());
  EXPECT_EQ(dialog.outputDialogs, 1);
  ASSERT_EQ(prompt.shown.size(), 1u) << prompt.texts().back();
  EXPECT_EQ(prompt.texts().front().substr(0, 44), "Merged 2 data tables, number of variables = ");
  EXPECT_FALSE(dialog.tabCheckBox()->isChecked());
  EXPECT_EQ(dialog.occurrenceEdit()->text(), "0");
  EXPECT_EQ(fileText(output).substr(0, 39), "This table created by merging 2 tables.");
  EXPECT_TRUE(dialog.findChildren<platform::WorkProgressBox*>().empty());
  std::filesystem::remove_all(folder);
}

// Cancel in the merge's progress box stops it: the file it would have replaced is as it was,
// nothing else is left in its folder, and no box is shown; the next merge runs whole.
TEST(MergeDialog, CancelDuringAMergeLeavesTheOutputAsItWas) {
  platformtest::qtApp();
  const std::filesystem::path folder = testfolder::make();
  const std::filesystem::path output = folder / "merged.dta";
  std::ofstream(output) << "old";
  platformtest::RecordingPrompt prompt;
  WideMergeDialog dialog(prompt, folder, output);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  dialog.addButton()->click();
  const auto filesBefore = std::distance(std::filesystem::directory_iterator(folder), {});
  for (const bool cancel : {true, false}) {
    SCOPED_TRACE(cancel);
    std::optional<platformtest::CancellingUser> user;
    if (cancel) user.emplace(dialog);
    dialog.mergeButton()->click();
    EXPECT_EQ(user.has_value() && user->pressed(), cancel);
    EXPECT_EQ(prompt.shown.size(), cancel ? 0u : 1u);
    EXPECT_EQ(fileText(output) == "old", cancel);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), filesBefore);
  }
  std::filesystem::remove_all(folder);
}
