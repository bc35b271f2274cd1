// What a write of a name would reach, and what is said of it: a link is named with its target,
// a link to no file is refused, a write out of the chosen folder or to another kind of file asks.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/tests/FileTestSupport.h"
#include "files/SaveTarget.h"
#include "files/WriteTarget.h"

namespace {

namespace fs = std::filesystem;
using platform::WriteReach;

TEST(WriteTarget, EachTargetIsRefusedOrAskedAboutNamingWhereTheWriteWouldLand) {
  const filestest::ScratchFolder scratch;
  const fs::path root = fs::canonical(scratch.path());
  const fs::path project = root / "project", home = root / "home", other = root / "other";
  for (const fs::path& folder : {project / "results", home, other}) fs::create_directories(folder);
  std::ofstream(project / "old.gph") << "graph";
  std::ofstream(project / "notes.txt") << "notes";
  std::ofstream(project / "results" / "run.gph") << "graph";
  std::ofstream(other / "old.gpw") << "project";
  fs::create_symlink("../home/.bash_profile", project / "valley.gpw");
  fs::create_symlink("notes.txt", project / "kind.gph");
  fs::create_symlink("../other/old.gpw", project / "out.gpw");
  fs::create_symlink("results/run.gph", project / "inner.gph");
  fs::create_symlink("loop.gph", project / "loop.gph");
  fs::create_symlink("results", project / "folder.gph");
  fs::create_symlink("/dev/null", project / "null.gph");
  ASSERT_EQ(::mkfifo((project / "fifo.gph").c_str(), 0600), 0);
  std::ofstream(project / "kept.gph") << "graph";
  fs::permissions(project / "kept.gph", fs::perms::owner_read);
  const std::string p = project.string(), h = home.string();
  // Longer than a file name may be: the system's reason comes when it is written, not a loop.
  const std::string tooLong(300, 'n');
  fs::create_symlink(tooLong, project / "long.gph");
  const struct Case {
    std::string name;
    WriteReach reach;
    std::string refusal, question;  // empty: none
  } cases[] = {
      {"new.gph", WriteReach::New, "", ""},
      {"old.gph", WriteReach::File, "", p + "/old.gph already exists. Do you want to replace it?"},
      {"inner.gph", WriteReach::File, "",
       p + "/inner.gph is a link to " + p + "/results/run.gph.\n" + p +
           "/results/run.gph already exists. Do you want to replace it?"},
      {"valley.gpw", WriteReach::DanglingLink,
       p + "/valley.gpw is a link to " + h + "/.bash_profile, which does not exist", ""},
      {"kind.gph", WriteReach::File, "",
       p + "/kind.gph is a link to " + p + "/notes.txt.\n" + p + "/notes.txt is a .txt file, not a .gph file.\n" + p +
           "/notes.txt already exists. Do you want to replace it?"},
      {"out.gpw", WriteReach::File, "",
       p + "/out.gpw is a link to " + other.string() + "/old.gpw.\n" + other.string() +
           "/old.gpw lies outside the folder " + p + ".\n" + other.string() +
           "/old.gpw already exists. Do you want to replace it?"},
      {tooLong, WriteReach::New, "", ""},
      {"long.gph", WriteReach::DanglingLink, p + "/long.gph is a link to " + p + "/" + tooLong + ", which does not exist", ""},
      {"loop.gph", WriteReach::LinkLoop, p + "/loop.gph is a link that leads round in a loop, to no file", ""},
      {"results", WriteReach::Folder, p + "/results is a folder", ""},
      {"folder.gph", WriteReach::Folder, p + "/folder.gph (a link to " + p + "/results) is a folder", ""},
      {".hidden.gph", WriteReach::New, "", p + "/.hidden.gph is a hidden file.\nDo you want to write " + p + "/.hidden.gph all the same?"},
      {"../home/.bashrc", WriteReach::New, "",
       h + "/.bashrc lies outside the folder " + p + ".\n" + h + "/.bashrc is a hidden file.\nDo you want to write " + h +
           "/.bashrc all the same?"},
      {"null.gph", WriteReach::Device, p + "/null.gph (a link to /dev/null) is a character device, not a regular file", ""},
      {"fifo.gph", WriteReach::Device, p + "/fifo.gph is a FIFO, not a regular file", ""},
      {"kept.gph", WriteReach::File, p + "/kept.gph is read-only", ""},
  };
  for (const Case& c : cases) {
    const platform::WriteTarget target = platform::writeTargetOf((project / c.name).string(), project);
    EXPECT_EQ(target.reach, c.reach) << c.name;
    EXPECT_EQ(platform::writeRefusal(target), c.refusal) << c.name;
    EXPECT_EQ(platform::writeQuestion(target), c.question) << c.name;
  }
}

TEST(WriteTarget, ALinkLeadsWhereItsChainEndsEvenWhereNothingIsYet) {
  const filestest::ScratchFolder scratch;
  const fs::path root = fs::canonical(scratch.path());
  fs::create_directories(root / "project");
  fs::create_symlink("../home/nologin", root / "project" / "gone.sol");
  fs::create_symlink("gone.sol", root / "project" / "chained.sol");
  fs::create_symlink("loop.sol", root / "project" / "loop.sol");
  fs::create_symlink("../nowhere", root / "project" / "dangling");
  EXPECT_EQ(platform::leadsTo(root / "project" / "chained.sol"), root / "home" / "nologin");
  EXPECT_EQ(platform::leadsTo(root / "project" / "loop.sol"), fs::path());
  // A folder's link that leads to no folder yet is followed where it leads.
  EXPECT_EQ(platform::leadsTo(root / "project" / "dangling" / "run.sol"), root / "nowhere" / "run.sol");
  EXPECT_FALSE(platform::liesWithin(root / "project", root / "project" / "chained.sol"));
  EXPECT_TRUE(platform::liesWithin(root / "project", root / "project" / "new.sol"));
  // The one reader of links: where a chain ends, unnormalized, and a loop, which is refused.
  const struct {
    std::string name, end;
    bool loop;
  } chains[] = {
      {"new.sol", "new.sol", false},
      {"gone.sol", "../home/nologin", false},
      {"chained.sol", "../home/nologin", false},
      {"loop.sol", "loop.sol", true},
  };
  for (const auto& c : chains) {
    const platform::LinkChain chain = platform::linkChainOf((root / "project" / c.name).string());
    EXPECT_EQ(chain.end, (root / "project" / c.end).string()) << c.name;
    EXPECT_EQ(chain.loop, c.loop) << c.name;
    EXPECT_EQ(chain.refusal.empty(), !c.loop) << c.name;
  }
}

// The one rule for a hidden name, for the save dialogs and the engine's outputs alike.
TEST(WriteTarget, ANameIsHiddenWhereAPartTheUserSeesStartsWithADot) {
  const struct {
    fs::path given, full, folder;
    bool hidden;
  } cases[] = {
      {"run.sol", "/p/project/run.sol", "/p/project", false},
      {".run.sol", "/p/project/.run.sol", "/p/project", true},
      {"results/.x/run.sol", "/p/project/results/.x/run.sol", "/p/project", true},
      {"/p/project/.x/run.sol", "/p/project/.x/run.sol", "/p/project", true},
      {"./run.sol", "/p/project/run.sol", "/p/project", false},
      // A project in a hidden folder: only the parts below it count.
      {"/h/.projects/run.sol", "/h/.projects/run.sol", "/h/.projects", false},
      // Outside the folder: the parts as given, of an absolute name its last part.
      {"../home/.bashrc", "/p/home/.bashrc", "/p/project", true},
      {"../.cache/run.sol", "/p/.cache/run.sol", "/p/project", true},
      {"../home/run.sol", "/p/home/run.sol", "/p/project", false},
      {"/p/.cache/run.sol", "/p/.cache/run.sol", "/p/project", false},
      {"/home/u/.profile", "/home/u/.profile", "/p/project", true},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::hiddenName(c.given, c.full, c.folder), c.hidden) << c.given;
}

}  // namespace
