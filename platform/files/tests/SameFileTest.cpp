#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/SameFile.h"
#include "testing/TempFolder.h"

namespace platform {
namespace {

// Paths spelt differently, relative to the current folder, or through a link name one file.
TEST(SameFileTest, SpellingsAndLinksOfOneFile) {
  namespace fs = std::filesystem;
  const fs::path folder = testfolder::make();
  std::ofstream(folder / "a.con") << "project\n";
  fs::create_symlink(folder / "a.con", folder / "link.con");
  const fs::path previous = fs::current_path();
  fs::current_path(folder);
  const std::string a = (folder / "a.con").string();
  const struct {
    std::string other;
    bool same;
  } cases[] = {{a, true},
               {(folder / "." / "a.con").string(), true},
               {"a.con", true},
               {(folder / "link.con").string(), true},
               {(folder / "new.con").string(), false},
               {"", false}};
  for (const auto& c : cases) EXPECT_EQ(namesSameFile(a, c.other), c.same) << c.other;
  // Neither file exists yet: the spelling decides, the links of its folders followed.
  EXPECT_TRUE(namesSameFile((folder / "new.con").string(), (folder / "sub" / ".." / "new.con").string()));
  fs::create_directory(folder / "real");
  fs::create_directory_symlink(folder / "real", folder / "linked");
  EXPECT_TRUE(namesSameFile((folder / "real" / "new.sol").string(), (folder / "linked" / "new.sol").string()));
  EXPECT_FALSE(namesSameFile((folder / "real" / "new.sol").string(), (folder / "linked" / "other.sol").string()));
  fs::current_path(previous);
}

}  // namespace
}  // namespace platform
