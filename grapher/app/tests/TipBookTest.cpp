#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>
#include <string>
#include <utility>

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

// A tips file that is there but cannot be read is named with the system's reason in the tip's
// place; only one that is not there is said to be missing.
TEST(GradPlotTips, ATipsFileThatCannotBeReadIsNamedWithItsReason) {
  QDir folder = testfolder::makeQDir();
  platform::IniSettingsStore store(folder.filePath("gradplot.ini"), "Tip");
  const std::string failing = folder.filePath("failing.txt").toStdString();
  std::filesystem::create_symlink("/proc/self/mem", failing);  // a regular file whose reads fail
  ASSERT_TRUE(folder.mkdir("folder.txt"));
  const std::pair<const char*, std::string> cases[] = {
      {"failing.txt", "Cannot read the tips file " + failing + ": Input/output error"},
      {"folder.txt",
       "Cannot read the tips file " + folder.filePath("folder.txt").toStdString() + ": Not a regular file"},
      {"missing.txt", "Tips file does not exist in the prescribed directory"},
  };
  for (const auto& [name, tip] : cases) {
    SCOPED_TRACE(name);
    TipBook book = gradplot::openTipBook(folder.filePath(name).toStdString(), store);
    EXPECT_FALSE(book.hasFile());
    EXPECT_EQ(book.tip(), tip);
  }
}

// Over a settings file that could not be read, where the tips stopped is not written, but the
// start-up choice the user cleared is.
TEST(GradPlotTips, AnUnreadSettingsFileTakesOnlyTheClearedStartUpChoice) {
  QDir folder = testfolder::makeQDir();
  ASSERT_TRUE(folder.mkdir("gradplot.ini"));  // a folder where the file would be
  platform::IniSettingsStore store(folder.filePath("gradplot.ini"), "Tip");
  ASSERT_FALSE(store.available());
  TipBook book(kTips, kTime, gradplot::readTipState(store));
  book.next();
  gradplot::writeTipState(book.state(), store);
  EXPECT_FALSE(store.hasChanges());
  book.acceptShowAtStartup(false);
  gradplot::writeTipState(book.state(), store);
  EXPECT_EQ(store.value("StartUp").value_or(""), "1");
  EXPECT_FALSE(store.value("FilePos"));
}

}  // namespace
