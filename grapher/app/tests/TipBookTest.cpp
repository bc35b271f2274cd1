#include <gtest/gtest.h>

#include <QDir>

#include "app/TipBook.h"
#include "settings/IniSettingsStore.h"
#include "testing/TempFolder.h"

namespace {

using gradplot::TipBook;
using gradplot::TipState;

const std::string kTips = "; comment\n first blank\nOne tip\n\tTabbed\n\nTwo tip\r\n;end\n; more comments\n";
const std::string kTime = "Sat Jan  3 10:00:00 2004";

std::vector<std::string> showings(TipBook& book, int count) {
  std::vector<std::string> tips{book.tip()};
  for (int i = 1; i < count; ++i) {
    book.next();
    tips.push_back(book.tip());
  }
  return tips;
}

TEST(GradPlotTips, SkipsCommentLinesAndWrapsRound) {
  TipBook book(kTips, kTime, TipState{true, 0, kTime});
  EXPECT_EQ(showings(book, 4), (std::vector<std::string>{"One tip\n", "Two tip\r\n", "One tip\n", "Two tip\r\n"}));
}

TEST(GradPlotTips, StartsWhereTheLastShowingStopped) {
  TipBook first(kTips, kTime, TipState{true, 0, kTime});
  TipBook again(kTips, kTime, first.state());
  EXPECT_EQ(again.tip(), "Two tip\r\n");
  // A new file time, or a position past the end of the file, starts at the beginning.
  TipBook replaced(kTips, "Sun Jan  4 10:00:00 2004", first.state());
  EXPECT_EQ(replaced.tip(), "One tip\n");
  EXPECT_EQ(replaced.state().timeStamp, "Sun Jan  4 10:00:00 2004");
  TipBook shorter(kTips, kTime, TipState{true, 100000, kTime});
  EXPECT_EQ(shorter.tip(), "One tip\n");
}

TEST(GradPlotTips, FilesWithoutTipsEndTheSearch) {
  for (const std::string& text : {std::string("; only\n  comments\n\n"), std::string()}) {
    TipBook book(text, kTime, TipState{});
    EXPECT_EQ(book.tip(), "The tips file holds no tips");
    book.next();
    EXPECT_EQ(book.tip(), "The tips file holds no tips");
  }
  TipBook missing(std::nullopt, "", TipState{});
  EXPECT_FALSE(missing.hasFile());
  EXPECT_EQ(missing.tip(), "Tips file does not exist in the prescribed directory");
}

TEST(GradPlotTips, LongLinesAreReadInPieces) {
  const std::string line(1500, 'x');
  TipBook book(line + "\n", kTime, TipState{});
  EXPECT_EQ(book.tip(), std::string(999, 'x'));
  book.next();
  EXPECT_EQ(book.tip(), std::string(501, 'x') + "\n");
}

TEST(GradPlotTips, EscKeepsTheStartUpChoiceButNotThePosition) {
  QDir folder = testfolder::makeQDir();
  platform::IniSettingsStore store(folder.filePath("gradplot.ini"), "Tip");
  EXPECT_TRUE(gradplot::readTipState(store).showAtStartup);  // no value: show
  TipBook book(kTips, kTime, gradplot::readTipState(store));
  book.next();
  gradplot::writeTipState(book.state(), store);  // Esc after unchecking: the choice is not taken
  EXPECT_EQ(store.value("StartUp").value_or(""), "0");
  EXPECT_EQ(gradplot::readTipState(store).filePos, book.state().filePos);
  book.acceptShowAtStartup(false);  // OK with the box unchecked
  gradplot::writeTipState(book.state(), store);
  EXPECT_EQ(store.value("StartUp").value_or(""), "1");
  EXPECT_FALSE(gradplot::readTipState(store).showAtStartup);
}

}  // namespace
