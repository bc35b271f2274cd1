#include <gtest/gtest.h>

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

}  // namespace
}  // namespace platform
