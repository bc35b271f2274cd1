/*
 * Checks uniqueName against one fixed set of used names, with and without a field width.
 */
#include "names/UniqueName.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(UniqueName, TheFirstFreeNumberAndRoomForItInAField) {
  // "Achill#2" is in the set for the 8-wide case: "Achillea" is taken, 6 characters fit beside the
  // suffix, "Achill#2" is passed over and "Achill#3" is free.
  const std::set<std::string> used = {"pH", "pH#2", "Achillea", "Achill#2", "Moist", "abc\xc5\xa0\xc5\xa5x"};
  const auto inUse = [&used](const std::string& name) { return used.count(name) > 0; };
  const struct {
    std::string name;
    std::size_t maxLength;
    std::string expected;
  } cases[] = {
      {"Manure", std::string::npos, "Manure"},
      {"pH", std::string::npos, "pH#3"},
      {"Moist", std::string::npos, "Moist#2"},
      {"Moist", 8, "Moist#2"},
      {"Achillea", std::string::npos, "Achillea#2"},
      {"Achillea", 8, "Achill#3"},
      // A name in UTF-8 is cut between characters: "abcŠťx" keeps "abcŠ", not half of "ť".
      {"abc\xc5\xa0\xc5\xa5x", 8, "abc\xc5\xa0#2"},
  };
  for (const auto& c : cases) EXPECT_EQ(names::uniqueName(c.name, inUse, c.maxLength), c.expected) << c.name;
}

}  // namespace
