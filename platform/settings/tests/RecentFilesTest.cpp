#include <gtest/gtest.h>

#include "settings/RecentFiles.h"

// The files of a run go ahead of those stored meanwhile; a file the run moved up goes first,
// one it only kept stays where the stored list has it; the list holds at most `most`.
TEST(RecentFiles, TheRunsFilesGoAheadOfTheStoredOnes) {
  const struct {
    const char* what;
    QStringList read, now, stored, merged;
  } cases[] = {
      {"nothing stored meanwhile", {"a", "b"}, {"c", "a", "b"}, {"a", "b"}, {"c", "a", "b"}},
      {"another instance stored one", {"a", "b"}, {"c", "a", "b"}, {"x", "a", "b"}, {"c", "x", "a", "b"}},
      {"a file moved up", {"a", "b"}, {"b", "a"}, {"x", "a", "b"}, {"b", "x", "a"}},
      {"a list that could not be read", {}, {"c"}, {"a", "b"}, {"c", "a", "b"}},
      {"at most four", {}, {"c", "d"}, {"a", "b", "e", "f"}, {"c", "d", "a", "b"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::mergedRecentFiles(c.read, c.now, c.stored, 4), c.merged) << c.what;
}
