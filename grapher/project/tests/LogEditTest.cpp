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

// A letter of several bytes is one place of the view (a letter beyond U+FFFF two), in an entry
// written in UTF-8 and in one an older file gave in Latin-1 alike.
TEST(LogEdit, ShownPositionsCountLettersNotBytes) {
  LogDoc log([] { return std::tm{}; });
  log.SetEntries({{"\xc5\xbb" "a\xf0\x9f\x8c\xbf.\r\n", 1}, {"H\xf6he\r\n", 1}});
  // "Ża🌿.\n" takes 6 places: Ż, a, the two of 🌿, the stop and the line end.
  EXPECT_EQ(log.OffsetOfShown(1), 2u);
  EXPECT_EQ(log.OffsetOfShown(2), 3u);
  EXPECT_EQ(log.OffsetOfShown(4), 7u);
  EXPECT_EQ(log.OffsetOfShown(6), 10u);
  EXPECT_EQ(log.OffsetOfShown(8), 12u);
  EXPECT_EQ(log.GetText().substr(log.OffsetOfShown(7), log.OffsetOfShown(9) - log.OffsetOfShown(7)), "\xf6h");
}

}  // namespace
}  // namespace grapher
