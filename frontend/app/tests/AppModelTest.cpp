/*
 * Checks the shell's logic that needs no window: finding the graphing program, reading the command
 * line, sorting dropped files, wording captions and cutting a tip file into tips. The first two
 * groups run tables of cases against a set of names that stands for the disk, passed in as a
 * callback, so their results do not depend on the machine. The checks of regularFile and of
 * unreadable tip files use real paths instead, because there the system's own answer is what is
 * compared.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "services/GradwinCannotText.h"
#include "app/GradwinCommandLine.h"
#include "app/GrapherLocation.h"
#include "app/TipFile.h"
#include "app/WindowCaptions.h"
#include "testing/TempFolder.h"

namespace gradwin {
namespace {

TEST(GrapherLocationTest, StoredThenOwnFolderThenAbsoluteSearchPath) {
  // The two relative names count as executable on purpose: if the search tried the current folder
  // it would find one, and the last case would fail.
  const std::set<std::string> programs = {"/opt/g/gradplot", "/usr/bin/gradplot", "/prog/gradplot", "gradplot",
                                          "./gradplot"};
  const auto executable = [&](const std::string& path) { return programs.count(path) > 0; };
  struct Case {
    std::string stored;
    std::string programFolder;
    std::string searchPath;
    std::optional<std::string> found;
    std::string storedAfter;
  };
  // In the last case the search path ".::bin" splits into ".", an empty entry and "bin", none of
  // them absolute, so nothing is found and the stale stored value is emptied.
  const Case cases[] = {
      {"/opt/g/gradplot", "/prog", "/usr/bin", "/opt/g/gradplot", "/opt/g/gradplot"},
      {"/gone/gradplot", "/prog", "/usr/bin", "/prog/gradplot", "/prog/gradplot"},  // a stale value is replaced
      {"", "/none", "/usr/local/bin:/usr/bin", "/usr/bin/gradplot", "/usr/bin/gradplot"},
      {"/gone/gradplot", "/none", ".::bin", std::nullopt, ""},  // the current folder is never searched
  };
  for (const Case& c : cases) {
    // A copy, because locateGrapher rewrites its first argument: the found path replaces the
    // stored one, and a failed search clears it.
    std::string location = c.stored;
    EXPECT_EQ(locateGrapher(location, c.programFolder, c.searchPath, executable), c.found) << c.stored;
    EXPECT_EQ(location, c.storedAfter) << c.stored;
  }
}

TEST(CommandLineTest, Table) {
  // The name of 304 characters is in the set, so its refusal below can only come from its length,
  // not from a missing file.
  const std::set<std::string> files = {"a.con", "b.con", "proj", std::string(300, 'p') + ".con"};
  const auto check = [&](const std::string& path) {
    return files.count(path) > 0 ? platform::Outcome::success() : platform::Outcome::failure("there is no such file");
  };
  struct Case {
    std::vector<std::string> arguments;
    bool unregister;
    std::string project;
    bool refused;
    std::vector<std::string> unopenable;  // named, but no file: the user is told
  };
  // The last name that opens wins, and a missing one after it does not displace it. A name after
  // the unregister switch is not taken, while one before it is kept. Unknown switches are skipped
  // without being reported as files. A name that is too long also drops the good project named
  // before it.
  const std::vector<Case> cases = {
      {{}, false, "", false, {}},
      {{"a.con"}, false, "a.con", false, {}},
      {{"a.con", "b.con"}, false, "b.con", false, {}},
      {{"a.con", "missing.con"}, false, "a.con", false, {"missing.con"}},
      {{"missing.con"}, false, "", false, {"missing.con"}},
      {{"-u", "a.con"}, true, "", false, {}},
      {{"-UnReg"}, true, "", false, {}},
      {{"a.con", "-unregister"}, true, "a.con", false, {}},
      {{"-unregisterx"}, false, "", false, {}},
      {{"-x", "proj"}, false, "proj", false, {}},
      {{"/tmp"}, false, "", false, {"/tmp"}},
      {{"a.con", std::string(300, 'p') + ".con"}, false, "", true, {}},
  };
  for (const Case& c : cases) {
    const CommandLine line = readCommandLine(c.arguments, check);
    EXPECT_EQ(line.unregister, c.unregister);
    EXPECT_EQ(line.project, c.project);
    EXPECT_EQ(!line.refusedTooLong.empty(), c.refused);
    std::vector<std::string> unopenable;
    for (const UnopenableName& name : line.unopenable) {
      unopenable.push_back(name.path);
      // The reason travels from the check's failure through UnopenableName into the message.
      EXPECT_EQ(cannotText("open", name.path, name.why), "Cannot open " + name.path + ": there is no such file");
    }
    EXPECT_EQ(unopenable, c.unopenable);
  }
  // The program's own check says why a name is no file to open.
  const std::string folder = ::testing::TempDir();
  EXPECT_EQ(regularFile(folder + "/gradwin-no-such.con").reason(), "there is no such file");
  EXPECT_EQ(regularFile(folder).reason(), "it is a folder, not a file");
  EXPECT_EQ(regularFile("/dev/null").reason(), "it is not a regular file");
  // A name without an extension passes as well as .con in either case; another extension does not.
  EXPECT_TRUE(matchesProjectTemplate("/data/proj"));
  EXPECT_TRUE(matchesProjectTemplate("/data/proj.CON"));
  EXPECT_FALSE(matchesProjectTemplate("/data/proj.log"));
  // A drop opens its projects only; one without a project opens its files, to refuse each.
  using Files = std::vector<std::string>;
  EXPECT_EQ(droppedFilesToOpen({"/d/a.dta", "/d/p.con", "/d/b.env"}), Files{"/d/p.con"});
  EXPECT_EQ(droppedFilesToOpen({"/d/a.dta", "/d/b.env"}), (Files{"/d/a.dta", "/d/b.env"}));
}

TEST(WindowCaptionsTest, CaptionsAndTheSaveAsQuestion) {
  EXPECT_EQ(windowCaption(ProjectWindowKind::Project, "valley.con"), "Project: valley.con");
  EXPECT_EQ(windowCaption(ProjectWindowKind::Log, ""), "Log: ???");
  EXPECT_TRUE(askToClearLogAfterSaveAs("/d/valley.con", "/d/other.con"));
  // Paths that differ only in case count as the same project, so there is no question; nor is
  // there one when the project had no path before.
  EXPECT_FALSE(askToClearLogAfterSaveAs("/d/valley.con", "/D/Valley.CON"));
  EXPECT_FALSE(askToClearLogAfterSaveAs("", "/d/new.con"));
}

TEST(TipFileTest, TipsEndAtAtLinesAndWrapRound) {
  // A line that starts with @ ends a tip, whatever follows on it, as "@1" does. Text after the
  // last such line is dropped, which leaves three tips here; the blank line before "third" stays
  // part of its tip.
  std::istringstream in("first tip\nsecond line\n@\nsecond tip\n@1\n\nthird\n@\nnever shown\n");
  TipFile tips = TipFile::read(&in, "gradwin.tip");
  ASSERT_EQ(tips.count(), 3u);
  EXPECT_EQ(tips.tip(0), "first tip\nsecond line");
  EXPECT_EQ(tips.tip(2), "\nthird");
  unsigned calls = 0;
  const auto random = [&] { return calls++ == 0 ? 2u : 1u; };  // start at 2, not forced to 0
  // With three tips, the start at index 2 gives the last one, and the following call wraps to
  // index 0.
  EXPECT_EQ(tips.next(random), "\nthird");
  EXPECT_EQ(tips.next(random), "first tip\nsecond line");
  // For display the leading blank line goes and the text ends in a carriage return and line feed.
  EXPECT_EQ(tipDisplayText(tips.tip(2)), "third\r\n");
}

TEST(TipFileTest, MissingFileAndLongTips) {
  const TipFile missing = TipFile::read(nullptr, "gradwin.tip");
  ASSERT_EQ(missing.count(), 1u);
  EXPECT_EQ(missing.tip(0),
            "Your tip file \"gradwin.tip\"\nis missing or corrupted. To restore\nits functionality, copy it from the\n"
            "installation disc");
  std::istringstream noTips("just text\n");
  EXPECT_EQ(TipFile::read(&noTips, "t").count(), 1u);

  // Lines that overflow a tip start further tips; the list grows with them.
  std::string many;
  // Ten lines of 601 characters precede the only @ line. Two of them make 1202, more than the 1022
  // a tip may hold, so the text has to be split without a separator.
  for (int i = 0; i < 10; ++i) many += std::string(600, 'a' + i) + "\n";
  many += "@\n";
  std::istringstream longTips(many);
  const TipFile grown = TipFile::read(&longTips, "t");
  EXPECT_GT(grown.count(), 1u);
  for (std::size_t i = 0; i < grown.count(); ++i) EXPECT_LE(grown.tip(i).size(), 1022u);
}

// A tip file that is there but cannot be read, or fails part-way, is named with the system's
// reason in the one tip; only one that is not there is missing.
TEST(TipFileTest, AFileThatCannotBeReadIsNamedWithItsReason) {
  const std::filesystem::path folder = testfolder::make();
  const std::string failing = (folder / "failing.tip").string();
  // Opening this succeeds and the first read, at address 0, fails, so the error arises after the
  // file has passed as a regular one. The folder below is turned down for its type instead.
  std::filesystem::create_symlink("/proc/self/mem", failing);  // a regular file whose reads fail
  std::filesystem::create_directory(folder / "folder.tip");
  const std::string missing = (folder / "missing.tip").string();
  const std::pair<std::string, std::string> cases[] = {
      {failing, "Your tip file \"" + failing + "\"\ncannot be read:\nInput/output error"},
      {(folder / "folder.tip").string(),
       "Your tip file \"" + (folder / "folder.tip").string() + "\"\ncannot be read:\nNot a regular file"},
      {missing, "Your tip file \"" + missing +
                    "\"\nis missing or corrupted. To restore\nits functionality, copy it "
                    "from the\ninstallation disc"},
  };
  for (const auto& [path, tip] : cases) {
    SCOPED_TRACE(path);
    const TipFile tips = TipFile::readFile(path);
    // Stops here on a wrong count, since the next line reads tip 0.
    ASSERT_EQ(tips.count(), 1u);
    EXPECT_EQ(tips.tip(0), tip);
  }
}

}  // namespace
}  // namespace gradwin
