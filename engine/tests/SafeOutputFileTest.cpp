// The engine's output files replace the earlier ones only when complete.
#include <gtest/gtest.h>
#include <cerrno>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "io/DeferredFile.h"
#include "io/SafeOutputFile.h"
#include "testing/TempFolder.h"
#include "testing/SystemText.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

ino_t inodeOf(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

bool write(engine::SafeOutputFile& file, const std::string& text) { return file.write(text.data(), text.size()); }

// In a process whose files may grow to 1000 bytes only, so that a longer write fails as on
// a full disk; exits with 0 when the failure was reported, with the system's reason.
void writePastTheSizeLimit(const fs::path& target) {
  const rlimit limit{1000, 1000};
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, SIG_IGN);
  engine::SafeOutputFile file(target.string());
  const bool wrote = write(file, std::string(5000, 'x'));
  const bool committed = file.commit();
  std::exit(!wrote && !committed && file.failure() == testfolder::systemText(EFBIG) ? 0 : 1);
}

TEST(SafeOutputFile, TheEarlierFileStaysUntilTheNewOneIsComplete) {
  const fs::path folder = testfolder::make();
  const fs::path sol = folder / "run.sol";
  testfolder::write(sol, "earlier results\n");
  fs::permissions(sol, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  {
    engine::SafeOutputFile file(sol.string());
    ASSERT_TRUE(file.isOpen()) << file.failure();
    ASSERT_TRUE(write(file, "first half\n"));
    EXPECT_EQ(testfolder::read(sol), "earlier results\n");
    // A copy of what is written so far takes the file's place; the writing goes on.
    ASSERT_TRUE(file.publish());
    EXPECT_EQ(testfolder::read(sol), "first half\n");
    ASSERT_TRUE(write(file, "second half\n"));
    EXPECT_EQ(testfolder::read(sol), "first half\n");
    // Later copies add what is new to the one in the file's place, which is not copied again.
    const ino_t published = inodeOf(sol);
    ASSERT_TRUE(file.publish());
    EXPECT_EQ(testfolder::read(sol), "first half\nsecond half\n");
    ASSERT_TRUE(write(file, "end\n"));
    ASSERT_TRUE(file.publish());
    EXPECT_EQ(testfolder::read(sol), "first half\nsecond half\nend\n");
    EXPECT_EQ(inodeOf(sol), published);
    ASSERT_TRUE(file.commit()) << file.failure();
  }
  EXPECT_EQ(testfolder::read(sol), "first half\nsecond half\nend\n");
  EXPECT_EQ(fs::status(sol).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{"run.sol"});

  // Abandoned without a commit, as an unforeseen end would: the temporary goes.
  {
    engine::SafeOutputFile file(sol.string());
    ASSERT_TRUE(write(file, "never complete\n"));
  }
  EXPECT_EQ(testfolder::read(sol), "first half\nsecond half\nend\n");
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{"run.sol"});
  fs::remove_all(folder);
}

TEST(SafeOutputFile, ALinkIsWrittenThroughAndADeviceAFifoOrAReadOnlyFileRefused) {
  const fs::path folder = testfolder::make();
  fs::create_directory(folder / "results");
  testfolder::write(folder / "results" / "run.out", "earlier\n");
  fs::create_symlink("results/run.out", folder / "run.out");
  fs::create_symlink("results/new.out", folder / "new.out");  // names a file not made yet
  for (const char* name : {"run.out", "new.out"}) {
    engine::SafeOutputFile file((folder / name).string());
    ASSERT_TRUE(write(file, "written\n"));
    ASSERT_TRUE(file.commit()) << name << ": " << file.failure();
    EXPECT_TRUE(fs::is_symlink(folder / name)) << name;
    EXPECT_EQ(testfolder::read(folder / "results" / name), "written\n");
  }
  EXPECT_EQ(namesIn(folder / "results"), (std::vector<std::string>{"new.out", "run.out"}));

  // A device, a FIFO (whose open would wait for a reader for ever) and a read-only file are
  // refused unopened, naming why, and stay as they were.
  ASSERT_EQ(::mkfifo((folder / "fifo.out").c_str(), 0600), 0);
  testfolder::write(folder / "kept.out", "kept\n");
  fs::permissions(folder / "kept.out", fs::perms::owner_read);
  const struct {
    std::string name, failure;
  } refused[] = {{"/dev/null", "it is a character device, not a regular file"},
                 {(folder / "fifo.out").string(), "it is a FIFO, not a regular file"},
                 {(folder / "kept.out").string(), "it is read-only"}};
  for (const auto& r : refused) {
    engine::SafeOutputFile file(r.name);
    EXPECT_FALSE(file.isOpen()) << r.name;
    EXPECT_EQ(file.failure(), r.failure) << r.name;
    EXPECT_FALSE(file.commit()) << r.name;
  }
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_fifo(folder / "fifo.out"));
  EXPECT_EQ(testfolder::read(folder / "kept.out"), "kept\n");
  fs::remove_all(folder);
}

// The replaced file keeps its group and mode, in the final file and in every published copy, as
// a desktop save's does: a shared results folder stays readable by the group.
TEST(SafeOutputFile, TheReplacedFilesGroupAndModeCarryOver) {
  const fs::path folder = testfolder::make();
  const fs::path target = folder / "run.sol";
  testfolder::write(target, "earlier\n");
  // A group other than this process's own: any one for the superuser, else one it belongs to.
  gid_t group = ::getegid();
  std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
  if (::getgroups(static_cast<int>(groups.size()), groups.data()) >= 0)
    for (const gid_t g : groups)
      if (g != group) group = g;
  if (::geteuid() == 0) group = ::getegid() + 4242;
  ASSERT_EQ(::chown(target.c_str(), static_cast<uid_t>(-1), group), 0);
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  engine::SafeOutputFile file(target.string());
  ASSERT_TRUE(write(file, "first part\n"));
  ASSERT_TRUE(file.publish());
  const auto check = [&](const char* when) {
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0) << when;
    EXPECT_EQ(info.st_gid, group) << when;
    EXPECT_EQ(info.st_mode & 07777, 0640u) << when;
  };
  check("published");
  ASSERT_TRUE(write(file, "second part\n"));
  ASSERT_TRUE(file.commit());
  check("committed");
  EXPECT_EQ(testfolder::read(target), "first part\nsecond part\n");
}

TEST(SafeOutputFile, AnotherUsersLinkInASharedFolderIsNotFollowed) {
  const fs::path folder = testfolder::make();
  testfolder::write(folder / "precious", "precious\n");
  const fs::path shared = folder / "shared";  // as /tmp
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  const fs::path planted = shared / "run.out";
  fs::create_symlink("../precious", planted);
  if (::lchown(planted.c_str(), ::geteuid() + 1, static_cast<gid_t>(-1)) != 0)
    GTEST_SKIP() << "giving a link to another user is not permitted here";
  engine::SafeOutputFile file(planted.string());
  EXPECT_FALSE(file.isOpen());
  EXPECT_FALSE(write(file, "overwritten\n"));
  EXPECT_FALSE(file.commit());
  EXPECT_EQ(file.failure(),
            "cannot follow the link " + planted.string() + ": it is another user's link in a shared folder");
  EXPECT_EQ(testfolder::read(folder / "precious"), "precious\n");
  EXPECT_EQ(namesIn(shared), std::vector<std::string>{"run.out"});
}

TEST(SafeOutputFile, AFileThatFailsPartWayLeavesTheEarlierOne) {
  const fs::path folder = testfolder::make();
  const fs::path sol = folder / "run.sol";
  testfolder::write(sol, "earlier results\n");
  EXPECT_EXIT(writePastTheSizeLimit(sol), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(testfolder::read(sol), "earlier results\n");
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{"run.sol"});
  fs::remove_all(folder);
}

// Numbered lines up to `bytes` long, so that a cut shows.
std::string lines(int first, std::size_t bytes) {
  std::string text;
  for (int k = first; text.size() + 11 <= bytes; ++k) text += "line " + std::to_string(100000 + k) + "\n";
  return text;
}

// Publishes `earlier`, writes `added`, then lets files grow to `sizeLimit` bytes only and
// publishes again, as a run that waits twice for its user on a disk that fills meanwhile
// (SIGXFSZ ignored: the write fails) or that is killed in the second publish (SIGXFSZ as it
// is). Exits with 0 when the failure was reported with the system's reason.
void publishPastTheSizeLimit(const fs::path& target, const std::string& earlier, const std::string& added,
                             rlim_t sizeLimit, bool killed) {
  engine::SafeOutputFile file(target.string());
  if (!write(file, earlier) || !file.publish() || !write(file, added)) std::exit(2);
  const rlimit limit{sizeLimit, sizeLimit};
  setrlimit(RLIMIT_FSIZE, &limit);
  if (!killed) std::signal(SIGXFSZ, SIG_IGN);
  const bool published = file.publish();
  std::exit(!published && !file.commit() && file.failure() == testfolder::systemText(EFBIG) ? 0 : 1);
}

TEST(SafeOutputFile, APublishThatFailsOrIsKilledLeavesTheLastCompleteCopy) {
  const struct {
    const char* what;
    std::size_t earlier, added, sizeLimit;
  } cases[] = {
      {"an addition within the copy's last page", 5000, 3000, 6000},
      {"an addition of several writes", 100000, 300000, 200000},
  };
  for (const auto& c : cases) {
    for (const bool killed : {false, true}) {
      const fs::path folder = testfolder::make();
      const fs::path sol = folder / "run.sol";
      const std::string earlier = lines(0, c.earlier), added = lines(100000, c.added);
      if (killed) {
        EXPECT_EXIT(publishPastTheSizeLimit(sol, earlier, added, c.sizeLimit, true),
                    ::testing::KilledBySignal(SIGXFSZ), "")
            << c.what;
      } else {
        EXPECT_EXIT(publishPastTheSizeLimit(sol, earlier, added, c.sizeLimit, false), ::testing::ExitedWithCode(0), "")
            << c.what;
        EXPECT_EQ(namesIn(folder), std::vector<std::string>{"run.sol"}) << c.what;
      }
      const std::string left = testfolder::read(sol);
      EXPECT_TRUE(left == earlier) << c.what << (killed ? ", killed" : ", disk full") << ": " << left.size()
                                   << " bytes in the file's place, ending \"" << left.substr(left.size() > 12 ? left.size() - 12 : 0)
                                   << "\", in place of the " << earlier.size() << " published";
      fs::remove_all(folder);
    }
  }
}

// Publishes a print file and a SOL file together, adds to both and, with files limited to
// 10,000 bytes, publishes them together again: the SOL file's addition passes the limit, the
// print file's does not. Exits with 0 when that publish failed for the SOL file alone.
void publishTwoPastTheSizeLimit(const fs::path& folder, std::size_t printed, std::size_t added) {
  const auto print = engine::deferredFile((folder / "run.out").string());
  const auto sol = engine::deferredFile((folder / "run.sol").string());
  std::ofstream* const both[] = {print.get(), sol.get()};
  *print << lines(0, printed);
  *sol << lines(0, 1000);
  if (!engine::publishTogether(both)) std::exit(2);
  *print << lines(100000, added);
  *sol << lines(100000, 20000);
  const rlimit limit{10000, 10000};
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, SIG_IGN);
  const bool published = engine::publishTogether(both);
  const bool solAlone = engine::writeFailure(*sol) == testfolder::systemText(EFBIG) && engine::writeFailure(*print).empty();
  engine::discardFile(*print);
  engine::discardFile(*sol);
  std::exit(!published && solAlone ? 0 : 1);
}

// Files published together are all put in place or none is: what the print file could take is
// taken back when the SOL file fails, whether it was added to the copy in place or made a new copy.
TEST(SafeOutputFile, FilesPublishedTogetherAreAllNewOrAllAsBefore) {
  const struct {
    const char* what;
    std::size_t printed, added;
  } cases[] = {
      {"an addition within the copy's last page", 5000, 3000},
      {"an addition that makes a new copy", 3000, 3000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = testfolder::make();
    EXPECT_EXIT(publishTwoPastTheSizeLimit(folder, c.printed, c.added), ::testing::ExitedWithCode(0), "");
    const std::string print = testfolder::read(folder / "run.out"), sol = testfolder::read(folder / "run.sol");
    EXPECT_TRUE(print == lines(0, c.printed)) << print.size() << " bytes in the print file's place";
    EXPECT_TRUE(sol == lines(0, 1000)) << sol.size() << " bytes in the SOL file's place";
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"run.out", "run.sol"}));
    fs::remove_all(folder);
  }
}

TEST(SafeOutputFile, OnlyTheTemporariesOfKilledRunsAreCleanedUp) {
  const fs::path folder = testfolder::make();
  const fs::path sol = folder / "run.sol";
  // Left by a killed run, and files that only look alike.
  const std::vector<std::string> kept{"other.sol.gradix-tmp-Ab12Cd", "run.sol.gradix-tmp-Ab12", "run.sol.tmp-Ab12Cd"};
  for (const std::string& name : kept) testfolder::write(folder / name, "not ours\n");
  testfolder::write(folder / "run.sol.gradix-tmp-Ab12Cd", "half of a killed run");

  // The first writer removes the stale temporary; a second one at the same time leaves the
  // first one's alone, whose lock it holds.
  engine::SafeOutputFile first(sol.string());
  ASSERT_TRUE(write(first, "first\n"));
  engine::SafeOutputFile second(sol.string());
  ASSERT_TRUE(write(second, "second\n"));
  EXPECT_TRUE(first.commit()) << first.failure();
  EXPECT_EQ(testfolder::read(sol), "first\n");
  EXPECT_TRUE(second.commit()) << second.failure();
  EXPECT_EQ(testfolder::read(sol), "second\n");

  std::vector<std::string> expected = kept;
  expected.push_back("run.sol");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(namesIn(folder), expected);
  fs::remove_all(folder);
}

// An output is checked at its question and made at its first write: a link put at its name
// in between (by another user of a shared folder) is not followed, whatever it leads to.
TEST(SafeOutputFile, ALinkPutAtTheNameAfterItWasCheckedIsNotFollowed) {
  const fs::path folder = testfolder::make();
  const fs::path thesis = folder / "thesis.txt";
  const std::string precious = "my thesis\n";
  fs::create_directories(folder / "results");
  fs::create_directories(folder / "elsewhere");
  const struct {
    const char* what;
    const char* name;
    fs::path leadsTo;
    std::function<void()> before, after;  // the name as checked, and what is done to it then
  } cases[] = {
      {"absent, then a link", "run.sol", thesis, [] {}, [&] { fs::create_symlink("thesis.txt", folder / "run.sol"); }},
      {"a link, then led elsewhere", "run.sol", thesis,
       [&] { fs::create_symlink("results/run.sol", folder / "run.sol"); },
       [&] {
         fs::remove(folder / "run.sol");
         fs::create_symlink("thesis.txt", folder / "run.sol");
       }},
      {"its folder, then a link to another", "sub/run.sol", folder / "elsewhere" / "run.sol",
       [&] { fs::create_directory(folder / "sub"); },
       [&] {
         fs::remove_all(folder / "sub");
         fs::create_symlink("elsewhere", folder / "sub");
       }},
  };
  for (const auto& c : cases) {
    for (const char* name : {"run.sol", "sub"}) fs::remove_all(folder / name);
    testfolder::write(thesis, precious);
    testfolder::write(folder / "elsewhere" / "run.sol", precious);
    c.before();
    const auto file = engine::deferredFile((folder / c.name).string());
    c.after();
    *file << "results\n";
    const std::string failure = engine::closeFile(*file);
    EXPECT_EQ(failure, "its name was changed after it was checked and now leads to " + c.leadsTo.string() +
                           ": it is not written")
        << c.what;
    EXPECT_EQ(testfolder::read(thesis), precious) << c.what;
    EXPECT_EQ(testfolder::read(folder / "elsewhere" / "run.sol"), precious) << c.what;
  }

  // Left as it was checked, the name is written.
  fs::remove(folder / "run.sol");
  const auto kept = engine::deferredFile((folder / "run.sol").string());
  *kept << "results\n";
  EXPECT_EQ(engine::closeFile(*kept), "");
  EXPECT_EQ(testfolder::read(folder / "run.sol"), "results\n");
}

}  // namespace

// The project's folder moved away, replaced or removed while a typed run went on: the run's
// file is not put anywhere, the change is named, and no temporary is left in either folder.
TEST(SafeOutputFile, AFolderSwappedWhileTheFileIsWrittenIsNamedAndLeftClean) {
  for (const bool removed : {false, true}) {
    SCOPED_TRACE(removed ? "removed" : "swapped");
    const fs::path parent = testfolder::make();
    const fs::path project = parent / "proj";
    fs::create_directory(project);
    const std::string target = (project / "run.out").string();
    for (const bool published : {false, true}) {
      SCOPED_TRACE(published ? "a copy published before" : "nothing published");
      fs::remove_all(parent / "proj.old");
      engine::SafeOutputFile file(target);
      ASSERT_TRUE(file.isOpen()) << file.failure();
      ASSERT_TRUE(write(file, "results\n"));
      if (published) {
        ASSERT_TRUE(file.publish());
      }
      fs::rename(project, parent / "proj.old");
      if (!removed) fs::create_directory(project);
      else fs::remove_all(parent / "proj.old");
      EXPECT_FALSE(file.commit());
      EXPECT_EQ(file.failure(),
                "the folder " + project.string() + (removed ? " was removed" : " was moved or replaced") +
                    " while the run went on");
      if (removed) {
        fs::create_directory(project);
        continue;
      }
      EXPECT_EQ(namesIn(project), std::vector<std::string>{});
      EXPECT_EQ(namesIn(parent / "proj.old"),
                published ? std::vector<std::string>{"run.out"} : std::vector<std::string>{});
      fs::remove_all(project);
      fs::rename(parent / "proj.old", project);
      fs::remove(project / "run.out");
    }
  }
}
