#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TemporaryFile.h"

namespace fs = std::filesystem;

TEST(TemporaryFile, IsCreatedNewWrittenAndRemovedWhenGone) {
  std::string path;
  {
    std::optional<platform::TemporaryFile> first = platform::TemporaryFile::create("pgtmp");
    std::optional<platform::TemporaryFile> second = platform::TemporaryFile::create("pgtmp");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->path(), second->path());
    path = first->path();
    EXPECT_EQ(fs::path(path).filename().string().substr(0, 5), "pgtmp");
    EXPECT_TRUE(first->writeAndClose("a\tb\n1\t2\n"));
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "a\tb\n1\t2\n");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::others_read, fs::perms::none);
  }
  EXPECT_FALSE(fs::exists(path));
}

TEST(TemporaryFile, AFolderThatCannotTakeItGivesNothing) {
  const char* saved = std::getenv("TMPDIR");
  const std::string before = saved ? saved : "";
  setenv("TMPDIR", "/no/such/folder", 1);
  EXPECT_FALSE(platform::TemporaryFile::create("pgtmp"));
  if (saved) setenv("TMPDIR", before.c_str(), 1);
  else unsetenv("TMPDIR");
}
