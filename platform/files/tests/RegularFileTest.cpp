#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "testing/AsNobody.h"
#include "files/tests/FileTestSupport.h"
#include "files/RegularFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(RegularFileTest, NamesWhyAPathIsNoFileToOpen) {
  const filestest::ScratchFolder scratch;
  const fs::path file = scratch.path() / "a.con";
  std::ofstream(file) << "x";
  struct Case {
    std::string path;
    std::string reason;
  };
  const Case cases[] = {
      {file.string(), ""},
      {(scratch.path() / "no-such.con").string(), "there is no such file"},
      {(file / "below.con").string(), "there is no such file"},  // a file taken for a folder
      {scratch.path().string(), "it is a folder, not a file"},
      {"/dev/null", "it is not a regular file"},
  };
  for (const Case& c : cases) {
    const Outcome checked = regularFile(c.path);
    EXPECT_EQ(static_cast<bool>(checked), c.reason.empty()) << c.path;
    EXPECT_EQ(checked.reason(), c.reason) << c.path;
  }
}

// A file in a folder that may not be searched may well be there: the system's reason is told,
// not "there is no such file".
TEST(RegularFileTest, TellsTheSystemsReasonWhenThePathCannotBeLookedAt) {
  const filestest::ScratchFolder scratch;
  const fs::path closed = scratch.path() / "closed";
  fs::create_directory(closed);
  std::ofstream(closed / "a.con") << "x";
  fs::permissions(closed, fs::perms::none);
  asnobody::run(scratch.path(), [&] {
    const Outcome checked = regularFile((closed / "a.con").string());
    EXPECT_FALSE(checked);
    EXPECT_EQ(checked.reason(), std::make_error_code(std::errc::permission_denied).message());
  });
  fs::permissions(closed, fs::perms::owner_all);  // so that the folder can be removed
}

}  // namespace
}  // namespace platform
