/*
 * Follows a temporary file on the real disk: created under a prefix, written and closed in one
 * call, and removed when its owner is destroyed. The failures are provoked by a bad TMPDIR and by
 * a file-size limit, each held by an object local to a lambda, so that it is gone before the
 * outcome is checked.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "testing/FileSizeLimit.h"
#include "testing/ScopedEnvironment.h"
#include "files/TemporaryFile.h"
#include "testing/SystemText.h"

namespace fs = std::filesystem;

TEST(TemporaryFile, IsCreatedNewWrittenAndRemovedWhenGone) {
  std::string path;
  {
    std::optional<platform::TemporaryFile> first, second;
    ASSERT_TRUE(platform::TemporaryFile::create("pgtmp", first));
    ASSERT_TRUE(platform::TemporaryFile::create("pgtmp", second));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->path(), second->path());
    // Copied out, as the check after the block needs the name when both owners are gone.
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

// A folder that cannot take the file, or a file that cannot be written, says the system's reason.
TEST(TemporaryFile, AFolderOrAWriteThatFailsSaysWhy) {
  std::optional<platform::TemporaryFile> file;
  const platform::Outcome made = [&file] {
    const platformtest::ScopedEnvironment missing("TMPDIR", "/no/such/folder");
    EXPECT_EQ(platform::TemporaryFile::folder(), "/no/such/folder");
    return platform::TemporaryFile::create("pgtmp", file);
  }();
  EXPECT_FALSE(made);
  EXPECT_EQ(made.reason(), testfolder::systemText(ENOENT));
  // A failed create leaves the optional empty, and the same variable then serves the next attempt.
  EXPECT_FALSE(file);

  // A file-size limit stands for a full disk, and binds the superuser too.
  ASSERT_TRUE(platform::TemporaryFile::create("pgtmp", file));
  const platform::Outcome written = [&file] {
    const platformtest::FileSizeLimit none(0);
    return file->writeAndClose("a\tb\n");
  }();
  EXPECT_FALSE(written);
  EXPECT_EQ(written.reason(), "write error: File too large");
}
