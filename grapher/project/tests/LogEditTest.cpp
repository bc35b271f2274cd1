#include <gtest/gtest.h>

#include "project/log/LogDoc.h"

namespace grapher {
namespace {

LogDoc TwoEntries() {
  LogDoc log([] { return std::tm{}; });
  log.AddMessage("Saved\r\n", kLogGraph, false);
  log.AddMessage("Bad line\r\n", kLogSkipped, false);
  return log;
}

TEST(LogEdit, DeletingAcrossEntriesKeepsTheTypesOfWhatRemains) {
  LogDoc log = TwoEntries();
  EXPECT_EQ(log.GetText(9, 3), "ed\r\nBa");  // ends in either order
  log.DeleteText(3, 9);
  EXPECT_EQ(log.GetEntries(), (std::vector<LogEntry>{{"Sav", 1}, {"d line\r\n", 3}}));
  EXPECT_TRUE(log.IsModified());
  log.DeleteText(0, 1000);  // clamped to the text
  EXPECT_TRUE(log.GetEntries().empty());
}

TEST(LogEdit, PastedTextIsPlainAndGoesWhereTheCaretIs) {
  LogDoc log = TwoEntries();
  log.InsertText(2, "xy");
  log.InsertText(1000, "end");
  EXPECT_EQ(log.GetEntries(),
            (std::vector<LogEntry>{{"Sa", 1}, {"xy", 0}, {"ved\r\n", 1}, {"Bad line\r\n", 3}, {"end", 0}}));
}

TEST(LogEdit, ShownPositionsCountALineEndPairAsOneCharacter) {
  const LogDoc log = TwoEntries();
  // "Saved\n" is shown as six characters; the second entry starts after the pair.
  EXPECT_EQ(log.OffsetOfShown(5), 5u);
  EXPECT_EQ(log.OffsetOfShown(6), 7u);
  EXPECT_EQ(log.OffsetOfShown(8), 9u);
  EXPECT_EQ(log.OffsetOfShown(1000), log.GetText().size());
}

}  // namespace
}  // namespace grapher
