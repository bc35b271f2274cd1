#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/tests/FileTestSupport.h"
#include "instance/PrivateFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class PrivateFolderTest : public testing::Test {
 protected:
  filestest::ScratchFolder scratch_;
  const fs::path& root_ = scratch_.path();
};

mode_t modeOf(const fs::path& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  return info.st_mode & 0777;
}

// Only a real folder of the user's own that no one else can reach holds a lock and a socket;
// a runtime folder that is not one gives way to one in the user's cache folder.
TEST_F(PrivateFolderTest, OnlyAFolderOfTheUsersOwnThatOthersCannotReach) {
  const unsigned me = ::getuid();
  fs::create_directory(root_ / "open");
  fs::permissions(root_ / "open", fs::perms::all);
  fs::create_directory(root_ / "closed");
  fs::permissions(root_ / "closed", fs::perms::owner_all);
  fs::create_directory_symlink(root_ / "closed", root_ / "link");
  std::ofstream(root_ / "file") << "x";
  const struct {
    const char* name;
    unsigned user;
    bool taken;
  } cases[] = {
      {"closed", me, true},   {"open", me, false},    {"link", me, false},
      {"file", me, false},    {"missing", me, false}, {"closed", me + 1, false},  // another user's
  };
  for (const auto& c : cases) {
    const PrivateFolder checked = checkPrivateFolder((root_ / c.name).string(), c.user);
    EXPECT_EQ(!checked.path.empty(), c.taken) << c.name << ": " << checked.error;
    EXPECT_EQ(checked.error.empty(), c.taken) << c.name;
  }

  // Made when missing, narrowed when it is the user's own; never through a link.
  const PrivateFolder made = makePrivateFolder((root_ / "cache/gradix/instances").string(), me);
  ASSERT_FALSE(made.path.empty()) << made.error;
  EXPECT_EQ(modeOf(made.path), 0700u);
  EXPECT_FALSE(makePrivateFolder((root_ / "open").string(), me).path.empty());
  EXPECT_EQ(modeOf(root_ / "open"), 0700u);
  EXPECT_TRUE(makePrivateFolder((root_ / "link").string(), me).path.empty());
  EXPECT_TRUE(makePrivateFolder((root_ / "file").string(), me).path.empty());

  fs::permissions(root_ / "open", fs::perms::all);
  EXPECT_EQ(instanceFolder((root_ / "closed").string(), (root_ / "cache").string(), me).path, (root_ / "closed").string());
  for (const char* runtime : {"", "open", "link", "missing"})
    EXPECT_EQ(instanceFolder(*runtime ? (root_ / runtime).string() : std::string(), (root_ / "cache").string(), me).path,
              (root_ / "cache/gradix/instances").string())
        << runtime;
  EXPECT_TRUE(instanceFolder("", "", me).path.empty());
}

}  // namespace
}  // namespace platform
