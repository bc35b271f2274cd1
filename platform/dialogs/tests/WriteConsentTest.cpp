// The question before a write: every trap a received folder may hold at the chosen name is
// refused or asked about naming where the write would land, and nothing is made or replaced
// unless the user says Yes; the save dialog asks it in place of the toolkit's own question.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QString>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialogs/FileDialogs.h"
#include "testing/QtTestApp.h"
#include "testing/RecordingPrompt.h"
#include "testing/SaveDialogAnswers.h"
#include "testing/SaveTraps.h"
#include "testing/TempFolder.h"
#include "dialogs/WriteConsent.h"

namespace {

namespace fs = std::filesystem;

class WriteConsent : public ::testing::Test {
 protected:
  void SetUp() override {
    root = testfolder::make();
    fs::create_directories(folder());
    fs::create_directories(outside());
  }
  fs::path folder() const { return root / "project"; }
  fs::path outside() const { return root / "home"; }

  fs::path root;
};

TEST_F(WriteConsent, EachTrapIsRefusedOrAskedAboutNamingItsTargetAndNoKeepsEverything) {
  const auto traps = platformtest::saveTraps(folder(), outside(), "valley.gpw");
  platformtest::layTraps(traps);
  const auto before = platformtest::filesBelow({root});
  for (const platformtest::SaveTrap& trap : traps) {
    platformtest::RecordingPrompt prompt;
    EXPECT_FALSE(platform::consentToWrite(prompt, trap.chosen.string())) << trap.what;
    ASSERT_EQ(prompt.shown.size(), 1u) << trap.what;
    EXPECT_NE(prompt.shown[0].text.find(trap.named), std::string::npos) << trap.what << ": " << prompt.shown[0].text;
    EXPECT_TRUE(!prompt.shown[0].question || prompt.shown[0].noByDefault) << trap.what;
  }
  EXPECT_EQ(platformtest::filesBelow({root}), before);
}

TEST_F(WriteConsent, ANewNameOrAnOwnLinkToAFileOfTheSameKindInTheFolder) {
  std::ofstream(folder() / "old.gpw") << "old";
  fs::create_symlink("old.gpw", folder() / "same.gpw");
  platformtest::RecordingPrompt prompt;
  EXPECT_TRUE(platform::consentToWrite(prompt, (folder() / "new.gpw").string()));
  EXPECT_TRUE(prompt.shown.empty());
  prompt.answers = {true};
  EXPECT_TRUE(platform::consentToWrite(prompt, (folder() / "same.gpw").string()));
  const std::string target = fs::canonical(folder() / "old.gpw").string();
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_NE(prompt.shown[0].text.find(target + " already exists. Do you want to replace it?"), std::string::npos)
      << prompt.shown[0].text;
}

// A file the program knows is asked about by what it is, named as the file the write would
// replace (through a link too); a new name is asked nothing, and its program is not asked of it.
TEST_F(WriteConsent, AFileTheProgramKnowsIsAskedAboutByWhatItIs) {
  std::ofstream(folder() / "valley.out") << "a report";
  fs::create_symlink("valley.out", folder() / "linked.out");
  std::vector<std::string> asked;
  const platform::ExistingFileText existing = [&asked](const std::string& file) {
    asked.push_back(file);
    return std::string("a print file, the report of an analysis");
  };
  const std::string report = fs::canonical(folder() / "valley.out").string();
  for (const char* name : {"valley.out", "linked.out"}) {
    platformtest::RecordingPrompt prompt;
    EXPECT_FALSE(platform::consentToWrite(prompt, (folder() / name).string(), existing));
    ASSERT_EQ(prompt.shown.size(), 1u) << name;
    EXPECT_NE(prompt.shown[0].text.find(report + " already exists and is a print file, the report of an analysis. "
                                                 "Do you want to replace it?"),
              std::string::npos)
        << prompt.shown[0].text;
    EXPECT_TRUE(prompt.shown[0].noByDefault);
  }
  EXPECT_EQ(asked, (std::vector<std::string>{report, report}));
  platformtest::RecordingPrompt prompt;
  EXPECT_TRUE(platform::consentToWrite(prompt, (folder() / "new.out").string(), existing));
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(testfolder::read(folder() / "valley.out"), "a report");
}

// The save dialog asks the same question, not the toolkit's (which names the link), and comes
// back after a No or a refusal.
TEST_F(WriteConsent, TheSaveDialogAsksItInPlaceOfTheToolkitsQuestion) {
  platformtest::qtApp();
  const auto traps = platformtest::saveTraps(folder(), outside(), "valley.gpw");
  platformtest::layTraps(traps);
  const auto before = platformtest::filesBelow({root});
  for (const platformtest::SaveTrap& trap : traps) {
    platformtest::SaveDialogAnswers answers(QString::fromStdString(trap.chosen.string()));
    EXPECT_TRUE(platform::askSaveFile(nullptr, {QString::fromStdString(folder().string()), "Projects (*.gpw)|*.gpw||",
                                                 QStringLiteral("gpw")})
                    .isEmpty())
        << trap.what;
    EXPECT_TRUE(platformtest::refusedOrAskedNaming(trap, answers.texts));
    EXPECT_EQ(answers.dialogsShown, 2) << trap.what;
  }
  EXPECT_EQ(platformtest::filesBelow({root}), before);
}

}  // namespace
