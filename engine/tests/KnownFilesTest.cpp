// What the programs that write files say of an existing file of the suite's own, and the
// initialization file that no save of theirs takes the place of.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "io/KnownFiles.h"
#include "io/ProjectFiles.h"
#include "testing/KnownFileSamples.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(KnownFiles, EachOutputIsNamedForWhatItIsAndAUsersFileIsNot) {
  const fs::path folder = testfolder::make();
  const auto samples = knownfiles::writeSamples(folder);
  const char* expected[] = {"a print file, the report of an analysis",
                            "a SOL file, the ordination scores of an analysis",
                            "an environment-by-species table of an analysis",
                            "a screen log, the screen of an analysis run unattended",
                            "a CON file, the answers of an analysis project"};
  ASSERT_EQ(samples.size(), std::size(expected));
  for (std::size_t i = 0; i < samples.size(); ++i) EXPECT_EQ(engine::knownFileText(samples[i]), expected[i]) << samples[i];
  testfolder::write(folder / "notes.txt", "valley, second visit\nall plots mown\n");
  EXPECT_EQ(engine::knownFileText(folder / "notes.txt"), "");
  EXPECT_EQ(engine::knownFileText(folder / "absent.out"), "");
  EXPECT_EQ(engine::knownFileText(folder), "");
}

// The initialization file is refused by its name in its folder, reached directly or through a
// link, whether it is there yet or not; a name that only resembles it is not.
TEST(KnownFiles, NoSaveTakesTheInitializationFilesName) {
  const fs::path folder = testfolder::make();
  testfolder::write(folder / "GRADIX.INI", "*GRADIX\n*ENDGRADIX\n");
  fs::create_directory(folder / "new");
  fs::create_symlink("GRADIX.INI", folder / "settings.con");
  const struct {
    fs::path name;
    bool refused;
  } cases[] = {
      {folder / "GRADIX.INI", true},     {folder / "new" / "GRADIX.INI", true}, {folder / "settings.con", true},
      {folder / "GRADIX.INI.con", false}, {folder / "MYGRADIX.INI", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string expected = c.refused ? "Cannot save as\r\n" + c.name.string() +
                                                 "\r\nwhich is the initialization file GRADIX.INI, whose settings "
                                                 "every analysis in its folder reads.\r\nChoose another name."
                                           : std::string();
    EXPECT_EQ(engine::initializationFileRefusal(c.name.string()), expected);
    // Every program's check of a save against the open projects' files refuses it too.
    EXPECT_EQ(engine::projectFileRefusal(c.name.string(), {}), expected);
  }
  EXPECT_EQ(testfolder::read(folder / "GRADIX.INI"), "*GRADIX\n*ENDGRADIX\n");
}

}  // namespace
