// The libraries export their entries and nothing else, as the dynamic symbol table shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "testing/ShellQuoted.h"

namespace {

// Lists a library's defined dynamic symbols through a shell command and gathers their names in a
// set. The test compares whole sets, so a missing entry fails it as surely as an extra one.
std::set<std::string> exportedNames(const std::string& library) {
  const std::string command =
      testfolder::shellQuoted(GRADIX_NM) + " -D --defined-only " + testfolder::shellQuoted(library);
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::set<std::string> names;
  // The empty set equals neither expected list, so a command that cannot be started fails the
  // test.
  if (!pipe) return names;
  char line[512];
  while (std::fgets(line, sizeof line, pipe.get())) {
    std::istringstream fields(line);
    std::string address, type, name;
    // A line such as "1a40 T gradix" gives gradix; one with fewer than three fields is skipped.
    if (fields >> address >> type >> name) names.insert(name);
  }
  return names;
}

TEST(LibraryExports, OnlyTheEntriesAreExported) {
  EXPECT_EQ(exportedNames(GRADIX_LIBRARY), (std::set<std::string>{"_func_ptr", "gradix", "gradix_agree_output"}));
  EXPECT_EQ(exportedNames(GXBRIDGE_LIBRARY),
            (std::set<std::string>{"GX_FSSTEP", "GX_INIT", "GX_MESSAGE", "GX_PROGRESS", "GX_TESTREPORT"}));
}

}  // namespace
