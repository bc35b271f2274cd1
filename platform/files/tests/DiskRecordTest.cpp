#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "files/DiskRecord.h"
#include "files/tests/FileTestSupport.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using filestest::writeFile;

// Another writer's save (a new file renamed over the old one, or the old one rewritten) is
// noticed on the path the document read; the document's own reading or writing is not.
TEST(DiskRecordTest, NoticesAnotherWritersSaveOfTheFileItRead) {
  const filestest::ScratchFolder scratch;
  const fs::path& folder = scratch.path();
  const std::string file = (folder / "a.gph").string();
  writeFile(file, "first");

  DiskRecord record;
  EXPECT_FALSE(record.changedSince(file));  // never read here
  record.remember(file);
  EXPECT_FALSE(record.changedSince(file));
  EXPECT_FALSE(record.changedSince((folder / "other.gph").string()));

  writeFile(folder / "new", "other");  // the same size, another file renamed over it
  fs::rename(folder / "new", file);
  EXPECT_TRUE(record.changedSince(file));
  record.remember(file);
  EXPECT_FALSE(record.changedSince(file));

  writeFile(file, "longer text");  // rewritten in place
  EXPECT_TRUE(record.changedSince(file));

  fs::remove(file);  // gone: nothing to write over
  EXPECT_FALSE(record.changedSince(file));
  record.remember(file);
  writeFile(file, "made meanwhile");  // made after the document found none
  EXPECT_TRUE(record.changedSince(file));
}

// What another process may put at the name of a document opened from disk: a save writes nothing
// there and names the file it would reach; a save by another program is asked about instead,
// naming the link and its target.
TEST(DiskRecordTest, ASaveIsRefusedWhereTheNameNoLongerLeadsToTheOpenedFileOrCannotBeWritten) {
  const filestest::ScratchFolder scratch;
  const fs::path root = fs::canonical(scratch.path());
  fs::create_directories(root / "project");
  fs::create_directories(root / "home");
  writeFile(root / "home" / "thesis.txt", "my thesis");
  writeFile(root / "project" / "data.con", "data");
  const std::string p = (root / "project").string(), thesis = (root / "home" / "thesis.txt").string();
  const struct {
    const char* what;
    bool openedThroughLink;
    void (*change)(const fs::path& name, const fs::path& root);
    std::string refusal;  // "(name)" stands for the document's name
  } cases[] = {
      {"a link planted at the name", false,
       [](const fs::path& name, const fs::path& root) {
         fs::remove(name);
         fs::create_symlink(root / "home" / "thesis.txt", name);
       },
       "(name) (a link to " + thesis + ") is not what this window opened or saved, the file (name): it is not written"},
      {"a file in the place of the link it was opened through", true,
       [](const fs::path& name, const fs::path&) {
         fs::remove(name);
         writeFile(name, "theirs");
       },
       "(name) is not what this window opened or saved, a link to " + p + "/data.con: it is not written"},
      {"a FIFO", false,
       [](const fs::path& name, const fs::path&) {
         fs::remove(name);
         ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
       },
       "(name) is a FIFO, not a regular file"},
      {"a read-only file", false, [](const fs::path& name, const fs::path&) { fs::permissions(name, fs::perms::owner_read); },
       "(name) is read-only"},
      {"another program's save", false, [](const fs::path& name, const fs::path&) { writeFile(name, "edited elsewhere"); },
       ""},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path name = root / "project" / ("valley" + std::to_string(++n) + ".con");
    if (c.openedThroughLink)
      fs::create_symlink("data.con", name);
    else
      writeFile(name, "mine");
    DiskRecord record;
    record.remember(name.string());
    EXPECT_EQ(record.saveRefusal(name.string()), "");
    c.change(name, root);
    std::string refusal = c.refusal;
    for (std::size_t at; (at = refusal.find("(name)")) != std::string::npos;) refusal.replace(at, 6, name.string());
    EXPECT_EQ(record.saveRefusal(name.string()), refusal);
  }
  EXPECT_EQ(filestest::contents(root / "home" / "thesis.txt"), "my thesis");
  // The question names a link with the file it leads to.
  fs::create_symlink("../home/thesis.txt", root / "project" / "linked.con");
  const std::string question = changedOnDiskQuestion((root / "project" / "linked.con").string());
  EXPECT_TRUE(question.starts_with(p + "/linked.con (a link to " + thesis + ")\r\nhas changed on disk")) << question;
}

}  // namespace
}  // namespace platform
