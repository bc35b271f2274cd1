#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "files/tests/FileTestSupport.h"
#include "files/SafeFileWriter.h"

namespace fs = std::filesystem;
using filestest::contents;
using filestest::namesIn;

namespace {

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
  const filestest::ScratchFolder scratch;
  const fs::path& folder = scratch.path();
  const fs::path target = folder / "big.gpw";
  std::ofstream(target) << "old";
  // The user's own files named like a temporary, names that only resemble the writer's own,
  // and another file's temporary are never touched.
  const std::vector<std::string> others = {"big.gpw.tmp-backup",
                                           "big.gpw.tmp-020301",
                                           ".big.gpw.gradix-save-abc12",
                                           ".big.gpw.gradix-save-abc12!",
                                           ".big.gpw.gradix-save-abc1234",
                                           "big.gpw.gradix-save-abc123",
                                           ".other.gpw.gradix-save-abc123",
                                           ".xbig.gpw.gradix-save-abc123"};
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
  const filestest::ScratchFolder scratch;
  const fs::path& folder = scratch.path();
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

// A program that writes files by name (a print engine) writes the temporary file beside the
// target, which replaces the target only on the commit.
TEST(SafeFileWriter, AWriterByNameWritesTheTemporaryFileThatTheCommitPutsInPlace) {
  const filestest::ScratchFolder scratch;
  const fs::path target = scratch.path() / "paper.pdf";
  std::ofstream(target) << "old";
  platform::SafeFileWriter writer(target.string());
  ASSERT_TRUE(writer.isOpen());
  const fs::path written = writer.pathToWrite();
  EXPECT_EQ(written.parent_path(), scratch.path());
  EXPECT_EQ(written.filename().string().rfind(".paper.pdf.gradix-save-", 0), 0u) << written;
  std::ofstream(written) << "new";
  EXPECT_EQ(contents(target), "old");
  EXPECT_TRUE(writer.commit());
  EXPECT_EQ(contents(target), "new");
  EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{"paper.pdf"});
}

TEST(SafeFileWriter, AnUncommittedWriteLeavesTheOldFileAndNoTemporaryFile) {
  const filestest::ScratchFolder scratch;
  const fs::path& folder = scratch.path();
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
  const filestest::ScratchFolder scratch;
  platform::SafeFileWriter writer((scratch.path() / "no" / "such" / "out.dta").string());
  EXPECT_FALSE(writer.isOpen());
  EXPECT_NE(writer.error().find("temporary"), std::string::npos);
  const platform::Outcome committed = writer.commit();
  EXPECT_FALSE(committed);
  EXPECT_EQ(committed.reason(), writer.error());
}

TEST(SafeFileWriter, ANameTooLongForTheSystemFailsWithTheSystemsReason) {
  const filestest::ScratchFolder scratch;
  platform::SafeFileWriter writer((scratch.path() / std::string(300, 'n')).string());
  EXPECT_FALSE(writer.isOpen());
  EXPECT_NE(writer.error().find("File name too long"), std::string::npos) << writer.error();
}

namespace {

// The reason a save failed, empty when it succeeded.
std::string saveNew(const fs::path& target) {
  platform::SafeFileWriter writer(target.string());
  writer.write("new");
  return writer.commit().reason();
}

// A device node made here when allowed, so that a faulty save could only replace this one;
// else a link to the system's device.
void makeDevice(const fs::path& path, unsigned minor, const char* system) {
  if (mknod(path.c_str(), S_IFCHR | 0666, makedev(1, minor)) != 0) fs::create_symlink(system, path);
}

fs::file_type typeOf(const fs::path& path) { return fs::symlink_status(path).type(); }

mode_t modeOf(const fs::path& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

}  // namespace

// What a save does to each kind of target: a regular file is replaced and keeps its mode, a
// link is saved through to its file but never to a file it would make, a device, a FIFO or a
// read-only file is refused and stays what it was. Nothing else is left in the folder.
TEST(SafeFileWriter, EachKindOfTargetStaysWhatItWas) {
  struct Case {
    const char* what;
    const char* target;
    const char* failure;  // what a failed save says
    std::function<void(const fs::path& folder)> make;
    std::function<void(const fs::path& folder)> check;
  };
  const std::vector<Case> cases = {
      {"a private file", "own.dta", "",
       [](const fs::path& folder) {
         std::ofstream(folder / "own.dta") << "old";
         fs::permissions(folder / "own.dta", fs::perms::owner_read | fs::perms::owner_write);
       },
       [](const fs::path& folder) {
         EXPECT_EQ(typeOf(folder / "own.dta"), fs::file_type::regular);
         EXPECT_EQ(modeOf(folder / "own.dta"), 0600u);
         EXPECT_EQ(contents(folder / "own.dta"), "new");
       }},
      {"a link to a data file in another folder", "link.dta", "",
       [](const fs::path& folder) {
         fs::create_directory(folder / "data");
         std::ofstream(folder / "data" / "real.dta") << "old";
         fs::permissions(folder / "data" / "real.dta", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
         fs::create_symlink("data/real.dta", folder / "link.dta");
       },
       [](const fs::path& folder) {
         EXPECT_EQ(typeOf(folder / "link.dta"), fs::file_type::symlink);
         EXPECT_EQ(contents(folder / "data" / "real.dta"), "new");
         EXPECT_EQ(modeOf(folder / "data" / "real.dta"), 0640u);
         EXPECT_EQ(namesIn(folder / "data"), std::vector<std::string>{"real.dta"});
       }},
      {"a link to a file not made yet", "link.dta", "(folder)/link.dta is a link to (folder)/data/later.dta, which does not exist",
       [](const fs::path& folder) {
         fs::create_directory(folder / "data");
         fs::create_symlink("data/later.dta", folder / "link.dta");
       },
       [](const fs::path& folder) {
         EXPECT_EQ(typeOf(folder / "link.dta"), fs::file_type::symlink);
         EXPECT_EQ(namesIn(folder / "data"), std::vector<std::string>{});
       }},
      {"a device", "null", "it is a character device, not a regular file",
       [](const fs::path& folder) { makeDevice(folder / "null", 3, "/dev/null"); },
       [](const fs::path& folder) { EXPECT_EQ(fs::status(folder / "null").type(), fs::file_type::character); }},
      // Opened, it would wait for a reader for ever.
      {"a FIFO", "pipe", "it is a FIFO, not a regular file",
       [](const fs::path& folder) { ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0); },
       [](const fs::path& folder) { EXPECT_EQ(typeOf(folder / "pipe"), fs::file_type::fifo); }},
      // Read-only to everyone, the superuser included, though a rename would pass by it.
      {"a read-only file", "kept.dta", "it is read-only",
       [](const fs::path& folder) {
         std::ofstream(folder / "kept.dta") << "old";
         fs::permissions(folder / "kept.dta", fs::perms::owner_read | fs::perms::group_read);
       },
       [](const fs::path& folder) {
         EXPECT_EQ(contents(folder / "kept.dta"), "old");
         EXPECT_EQ(modeOf(folder / "kept.dta"), 0440u);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const filestest::ScratchFolder scratch;
    const fs::path& folder = scratch.path();
    c.make(folder);
    const std::vector<std::string> before = namesIn(folder);
    std::string failure = c.failure;
    for (std::size_t at; (at = failure.find("(folder)")) != std::string::npos;) failure.replace(at, 8, folder.string());
    EXPECT_EQ(saveNew(folder / c.target), failure);
    c.check(folder);
    EXPECT_EQ(namesIn(folder), before);
  }
}

