#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "SafeFileWriter.h"

namespace fs = std::filesystem;

namespace {

fs::path freshFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  fs::path folder = fs::path(::testing::TempDir()) / (std::string("safe_") + info->name());
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A save of the target killed half-way, as by a crash: its temporary file stays behind.
void killedSave(const fs::path& target) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    platform::SafeFileWriter writer(target.string());
    writer.write("half a file");
    raise(SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
}

}  // namespace

TEST(SafeFileWriter, AKilledSaveLeavesATemporaryThatTheNextSaveOrOpenRemoves) {
  const fs::path folder = freshFolder();
  const fs::path target = folder / "big.gpw";
  std::ofstream(target) << "old";
  // Names that only resemble the writer's own, and another file's temporary, are never touched.
  const std::vector<std::string> others = {"big.gpw.tmp-abc",     "big.gpw.tmp-abc12!", "big.gpw.tmp-abc1234",
                                           "other.gpw.tmp-abc123", "big.gpw.bak",        "xbig.gpw.tmp-abc123"};
  for (const std::string& name : others) std::ofstream(folder / name) << "keep";
  std::vector<std::string> expected = others;
  expected.push_back("big.gpw");
  std::sort(expected.begin(), expected.end());

  killedSave(target);
  EXPECT_EQ(namesIn(folder).size(), expected.size() + 1);
  killedSave(target);  // took the first one's temporary away, left its own
  EXPECT_EQ(namesIn(folder).size(), expected.size() + 1);
  EXPECT_EQ(contents(target), "old");
  EXPECT_EQ(platform::SafeFileWriter::removeStaleTemporaries(target.string()), 1);  // as an open does
  EXPECT_EQ(namesIn(folder), expected);

  // A save still running keeps its temporary file.
  killedSave(target);
  platform::SafeFileWriter running(target.string());
  running.write("running");
  EXPECT_EQ(namesIn(folder).size(), expected.size() + 1);
  {
    platform::SafeFileWriter next(target.string());
    next.write("next");
    EXPECT_EQ(namesIn(folder).size(), expected.size() + 2);  // the running and the next save's
    EXPECT_EQ(platform::SafeFileWriter::removeStaleTemporaries(target.string()), 0);
    EXPECT_TRUE(next.commit());
  }
  EXPECT_EQ(contents(target), "next");
  EXPECT_TRUE(running.commit());
  EXPECT_EQ(contents(target), "running");
  EXPECT_EQ(namesIn(folder), expected);
}

TEST(SafeFileWriter, CommitReplacesTheTargetAndLeavesNoTemporaryFile) {
  const fs::path folder = freshFolder();
  const fs::path target = folder / "out.dta";
  std::ofstream(target) << "old";
  {
    platform::SafeFileWriter writer(target.string());
    ASSERT_TRUE(writer.isOpen());
    writer.write("new ");
    writer.write("text\n");
    EXPECT_EQ(contents(target), "old");  // untouched until the commit
    EXPECT_TRUE(writer.commit());
  }
  EXPECT_EQ(contents(target), "new text\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(SafeFileWriter, AnUncommittedWriteLeavesTheOldFileAndNoTemporaryFile) {
  const fs::path folder = freshFolder();
  const fs::path target = folder / "out.dta";
  std::ofstream(target) << "old";
  {
    platform::SafeFileWriter writer(target.string());
    writer.write("half a file");
  }
  EXPECT_EQ(contents(target), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(SafeFileWriter, AMissingFolderFailsWithAReason) {
  platform::SafeFileWriter writer((freshFolder() / "no" / "such" / "out.dta").string());
  EXPECT_FALSE(writer.isOpen());
  EXPECT_FALSE(writer.commit());
  EXPECT_NE(writer.error().find("temporary"), std::string::npos);
}
