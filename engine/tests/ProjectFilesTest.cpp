// A save's name that is a file of an open project is refused, naming its role and project,
// however the name is spelt or reached.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "io/ProjectFiles.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(ProjectFiles, ANameOfAProjectsFileIsRefusedNamingItsRole) {
  // Resolves links in the temporary folder's own path, leaving `linked` as the one link on the way
  // to a case's file.
  const fs::path folder = fs::weakly_canonical(testfolder::make());
  fs::create_directory(folder / "data");
  testfolder::write(folder / "data" / "valley_species.dta", "species\n");
  fs::create_directory_symlink(folder / "data", folder / "linked");
  // Only the first file exists on disk. The two projects differ, so a refusal must take its
  // project from the entry that matched.
  const std::vector<engine::ProjectFile> files = {
      {(folder / "data" / "valley_species.dta").string(), engine::ProjectFileRole::SpeciesData, "valley.con"},
      {(folder / "data" / "valley.sol").string(), engine::ProjectFileRole::Solution, "other.con"}};
  // Joining paths with / does not normalize them, so the "." and `linked` reach the check as
  // spelt.
  const struct {
    fs::path name;
    const char* refusedAs;  // nullptr: taken
  } cases[] = {
      {folder / "data" / "valley_species.dta", "species data file of the project valley.con"},
      {folder / "data" / "." / "valley_species.dta", "species data file of the project valley.con"},
      {folder / "linked" / "valley_species.dta", "species data file of the project valley.con"},
      {folder / "linked" / "valley.sol", "SOL file of the project other.con"},  // not written yet
      {folder / "data" / "valley.gpw", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string refusal = engine::projectFileRefusal(c.name.string(), files);
    // An empty refusal means the name may be used; continue keeps the null `refusedAs` out of the
    // concatenation below.
    if (!c.refusedAs) {
      EXPECT_EQ(refusal, "");
      continue;
    }
    // The message repeats the name as given, not its resolved path: linked/valley.sol stays so.
    EXPECT_EQ(refusal, "Cannot save as\r\n" + c.name.string() + "\r\nwhich is the " + c.refusedAs +
                           ", open in this program.\r\nChoose another name.");
  }
}

}  // namespace
