#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

}  // namespace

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
