/*
 * Checks which ids of a topics.map lead to a file and which lead to nothing, using a folder
 * written for the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "help/HelpTopics.h"
#include "testing/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Only index.html and calc.html exist as pages. The map's lines try a comment, a decimal id, a
// hexadecimal one with a trailing comment, a missing file, a path that leaves the folder and a
// line without an id.
fs::path helpFolder() {
  const fs::path folder = testfolder::make();
  std::ofstream(folder / "index.html") << "<h1>Contents</h1>";
  std::ofstream(folder / "calc.html") << "<p>Calculate</p>";
  std::ofstream(folder / "topics.map") << "# id topic\n"
                                          "1019 calc.html\n"
                                          "0x30001 calc.html  # hexadecimal ids too\n"
                                          "77 gone.html\n"
                                          "78 ../outside.html\n"
                                          "junk\n";
  return folder;
}

}  // namespace

TEST(HelpTopics, MapsIdsToTopicFilesOfTheFolderOnly) {
  const fs::path folder = helpFolder();
  const platform::HelpTopics topics = platform::HelpTopics::load(folder);
  EXPECT_EQ(topics.contents(), folder / "index.html");
  EXPECT_EQ(topics.topic(1019), folder / "calc.html");
  EXPECT_EQ(topics.topic(0x30001), folder / "calc.html");
  EXPECT_FALSE(topics.topic(77));  // named, but no such file
  EXPECT_FALSE(topics.topic(78));  // outside the folder
  EXPECT_FALSE(topics.topic(5));
}

TEST(HelpTopics, AFolderWithoutAMapHasNoContextTopics) {
  // Loading a missing folder still gives a usable object, whose lookups find nothing.
  const platform::HelpTopics topics = platform::HelpTopics::load("/no/such/help");
  EXPECT_FALSE(topics.topic(1));
}
