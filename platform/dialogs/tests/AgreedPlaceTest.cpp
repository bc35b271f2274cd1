// A save agreed to in the question before it writes only where the name led when the question
// was asked: a link re-pointed while the question is open (or after it, before the write), or a
// folder on the way put in another's place, has the save write nothing and name where the name
// leads now.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "testing/RecordingPrompt.h"
#include "files/SafeFileWriter.h"
#include "testing/TempFolder.h"
#include "dialogs/WriteConsent.h"

namespace {

namespace fs = std::filesystem;

// Answers Yes after doing what another user of the shared folder does while the question is open.
class MeanwhilePrompt : public platformtest::RecordingPrompt {
 public:
  explicit MeanwhilePrompt(std::function<void()> meanwhile) : meanwhile_(std::move(meanwhile)) {}
  bool askYesNoDefaultNo(const std::string& text, platform::MessageIcon icon) override {
    shown.push_back({text, icon, true, {}, true});
    meanwhile_();
    return true;
  }

 private:
  std::function<void()> meanwhile_;
};

TEST(AgreedPlace, AWriteWhoseNameWasRepointedAfterTheQuestionWritesNothingAndNamesTheNewTarget) {
  const fs::path root = testfolder::make();
  const fs::path share = root / "share", other = root / "other", home = root / "home";
  const std::string precious = "my thesis\n";
  const struct {
    const char* what;
    const char* name;
    std::function<void()> lay;      // the name as the question sees it
    std::function<void()> change;   // what is done to it while the question is open
    bool asked;                     // whether the name is asked about at all
    fs::path leadsTo;               // where it leads then
  } cases[] = {
      {"a link out of the folder, re-pointed", "valley.sol",
       [&] { fs::create_symlink("../other/valley.sol", share / "valley.sol"); },
       [&] { testfolder::repoint(share / "valley.sol", "../home/thesis.txt"); }, true, home / "thesis.txt"},
      {"an existing file, replaced by a link", "valley.sol", [&] { testfolder::write(share / "valley.sol", "old"); },
       [&] { testfolder::repoint(share / "valley.sol", "../home/thesis.txt"); }, true, home / "thesis.txt"},
      {"a new name, a link put there after the dialog", "new.sol", [] {},
       [&] { fs::create_symlink("../home/thesis.txt", share / "new.sol"); }, false, home / "thesis.txt"},
      {"its folder, put in another's place", "sub/.hidden.sol", [&] { fs::create_directory(share / "sub"); },
       [&] {
         fs::remove_all(share / "sub");
         fs::create_symlink("../home", share / "sub");
       },
       true, home / ".hidden.sol"},
  };
  const std::function<platform::Outcome(const std::string&)> writers[] = {
      [](const std::string& path) { return platform::writeWholeFile(path, "results\n"); },
      [](const std::string& path) {
        platform::SafeFileWriter writer(path);
        writer.write("results\n");
        return writer.commit();
      },
  };
  for (const auto& write : writers) {
    for (const auto& c : cases) {
      fs::remove_all(root);
      for (const fs::path& folder : {share, other, home}) fs::create_directories(folder);
      testfolder::write(other / "valley.sol", "the other project's\n");
      testfolder::write(home / "thesis.txt", precious);
      testfolder::write(home / ".hidden.sol", precious);
      c.lay();
      const std::string chosen = (share / c.name).string();
      MeanwhilePrompt prompt(c.change);
      ASSERT_TRUE(platform::consentToWrite(prompt, chosen)) << c.what;
      EXPECT_EQ(prompt.shown.size(), c.asked ? 1u : 0u) << c.what;
      if (!c.asked) c.change();
      const platform::Outcome written = write(chosen);
      EXPECT_FALSE(written) << c.what;
      EXPECT_EQ(written.reason(), "its name was changed after it was checked and now leads to " +
                                      fs::weakly_canonical(c.leadsTo).string() + ": it is not written")
          << c.what;
      EXPECT_EQ(testfolder::read(home / "thesis.txt"), precious) << c.what;
      EXPECT_EQ(testfolder::read(home / ".hidden.sol"), precious) << c.what;
      EXPECT_EQ(testfolder::read(other / "valley.sol"), "the other project's\n") << c.what;
    }
  }

  // Left as it was asked about, the name is written, and written again by a later save.
  fs::remove(share / "new.sol");
  const std::string kept = (share / "kept.sol").string();
  MeanwhilePrompt unchanged([] {});
  ASSERT_TRUE(platform::consentToWrite(unchanged, kept));
  EXPECT_TRUE(platform::writeWholeFile(kept, "first\n"));
  EXPECT_TRUE(platform::writeWholeFile(kept, "second\n"));
  EXPECT_EQ(testfolder::read(kept), "second\n");
}

}  // namespace
