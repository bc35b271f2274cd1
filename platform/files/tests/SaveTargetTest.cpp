// A save follows a symbolic link only where the system itself would follow it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/tests/FileTestSupport.h"
#include "files/SafeFileWriter.h"
#include "files/SaveTarget.h"

namespace {

namespace fs = std::filesystem;
using filestest::contents;
using filestest::namesIn;

constexpr uid_t kRoot = 0;
constexpr uid_t kMe = 1000;
constexpr uid_t kOther = 2000;
constexpr uid_t kThird = 3000;
constexpr mode_t kSharedFolder = S_ISVTX | 0777;  // as /tmp

TEST(SaveTarget, ALinkIsFollowedUnlessItIsAnotherUsersInAStickyWorldWritableFolder) {
  struct Case {
    const char* what;
    uid_t linkOwner;
    mode_t folderMode;
    uid_t folderOwner;
    uid_t follower;
    bool followed;
  };
  const Case cases[] = {
      {"another user's link in a private folder", kOther, 0755, kOther, kMe, true},
      {"in a world-writable folder that is not sticky", kOther, 0777, kRoot, kMe, true},
      {"in a sticky folder only its group may write to", kOther, S_ISVTX | 0775, kRoot, kMe, true},
      {"the follower's own link in a shared folder", kMe, kSharedFolder, kRoot, kMe, true},
      {"the shared folder's owner's link", kRoot, kSharedFolder, kRoot, kMe, true},
      {"a link of the owner of a shared folder not the system's", kOther, kSharedFolder, kOther, kMe, true},
      {"another user's link in a shared folder", kOther, kSharedFolder, kRoot, kMe, false},
      {"another user's link in a shared folder of a third user", kOther, kSharedFolder, kThird, kMe, false},
      {"the superuser following another user's link in a shared folder", kOther, kSharedFolder, kMe, kRoot, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::systemFollowsLink(c.linkOwner, c.folderMode, c.folderOwner, c.follower), c.followed) << c.what;
}

// What a save of the name says when it fails, empty when it succeeds.
std::string refusalOfSave(const fs::path& name) {
  platform::SafeFileWriter writer(name.string());
  writer.write("overwritten");
  return writer.commit().reason();
}

TEST(SaveTarget, ALinkTheSystemWouldNotFollowIsRefusedNamingIt) {
  const filestest::ScratchFolder scratch;
  const fs::path& folder = scratch.path();
  std::ofstream(folder / "precious") << "precious";

  // Links that lead round in a circle end nowhere.
  fs::create_symlink("round.out", folder / "circle.out");
  fs::create_symlink("circle.out", folder / "round.out");
  EXPECT_NE(refusalOfSave(folder / "circle.out").find(": Too many levels of symbolic links"), std::string::npos);

  // Another user's link planted in a folder that everyone may write to, as /tmp: the test gives
  // the link away, which only the superuser may.
  const fs::path shared = folder / "shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  const fs::path planted = shared / "valley.out";
  fs::create_symlink("../precious", planted);
  if (::lchown(planted.c_str(), ::geteuid() + 1, static_cast<gid_t>(-1)) != 0)
    GTEST_SKIP() << "giving a link to another user is not permitted here";
  const std::string refusal = "cannot follow the link " + planted.string() + ": it is another user's link in a shared folder";
  EXPECT_EQ(platform::saveTargetOf(planted.string()).refusal, refusal);
  EXPECT_EQ(refusalOfSave(planted), refusal);
  // Reached through a link of the saver's own, it is refused all the same.
  fs::create_symlink("shared/valley.out", folder / "mine.out");
  EXPECT_EQ(refusalOfSave(folder / "mine.out"), refusal);
  EXPECT_EQ(platform::SafeFileWriter::removeStaleTemporaries(planted.string()), 0);
  EXPECT_EQ(contents(folder / "precious"), "precious");
  EXPECT_TRUE(fs::is_symlink(planted));
  EXPECT_EQ(namesIn(shared), std::vector<std::string>{"valley.out"});

  // The same link in a folder that not everyone may write to is followed.
  fs::permissions(shared, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  EXPECT_EQ(refusalOfSave(planted), "");
  EXPECT_EQ(contents(folder / "precious"), "overwritten");
}

}  // namespace
