// The line of a second start names the file it handed over, or could not, escaped: a name
// from a received folder may hold what a terminal takes as commands.
#include <gtest/gtest.h>

#include "instance/AlreadyRunning.h"

namespace {

TEST(AlreadyRunning, NamesAndReasonsAreShownEscaped) {
  const struct {
    std::string what, shown;
  } cases[] = {
      {"brought it forward", "brought it forward"},
      {"handed /p/\x1b]0;owned\x07\x1b[2J.con over to it", "handed /p/\\x1b]0;owned\\x07\\x1b[2J.con over to it"},
      {"cannot hand /p/\x9b" "31m.gpw over: Is a directory", "cannot hand /p/\\x9b31m.gpw over: Is a directory"},
      // A name's line end would start a line that seems the program's own.
      {"handed /p/none\n\n Run complete.con over to it", "handed /p/none\\x0a\\x0a Run complete.con over to it"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::alreadyRunningLine("gradwin", c.what), "gradwin: already running on this display; " + c.shown + "\n")
        << c.shown;
}

}  // namespace
