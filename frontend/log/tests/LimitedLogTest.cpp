/*
 * Checks how a log limited to kLogLimit characters is put together when text is appended. Some
 * tests call composeLimitedLog directly and look at the kept text, the cut marks and the notice it
 * returns. The others append through a LogDocument whose prompts are answered in advance, and
 * check the boxes, the file dialog and the written file as well. Numbered rows of a known width
 * let the tests tell exactly which part of a text was kept.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "log/LimitedLog.h"
#include "log/LogDocument.h"
#include "log/tests/RecordingPrompts.h"
#include "testing/TempFolder.h"

namespace gradwin {
namespace {

// Numbered lines of `width` characters each, "\r\n" included, up to `size` characters.
std::string numberedLines(std::size_t size, std::size_t width, char fill) {
  std::string text;
  // Whole rows are added while they fit, and the rest is filled without a line end: size 259 with
  // width 100 gives two rows and 59 fill characters.
  for (int line = 0; text.size() + width <= size; ++line) {
    std::string row = std::to_string(line) + " ";
    row.resize(width - 2, fill);
    text += row + "\r\n";
  }
  text.resize(size, fill);
  return text;
}

bool startsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

TEST(LimitedLogTest, ASmallAppendDropsTheOldHeadAtALineStartWithoutNotice) {
  const std::string oldText = numberedLines(57300, 100, 'o');
  const std::string newText = numberedLines(100, 50, 'n');
  const LimitedAppend result = composeLimitedLog(oldText, newText);
  ASSERT_TRUE(result.placed);
  EXPECT_TRUE(result.oldCut);
  EXPECT_FALSE(result.newCut);
  EXPECT_EQ(result.notice, OldCutNotice::None);
  EXPECT_TRUE(startsWith(result.text, kCutMark));
  const std::string keptOld = result.text.substr(kCutMark.size(), result.text.size() - kCutMark.size() - 100);
  // 57217 characters are left for the old text, which holds 572 whole rows of 100.
  EXPECT_EQ(keptOld.size(), 57200u);  // the last line start within the last 57343 - 100 - 26 characters
  EXPECT_EQ(oldText.substr(oldText.size() - keptOld.size()), keptOld);
  // 57300 - 57200 = 100, so just row 0 is gone and the kept part starts with row 1.
  EXPECT_TRUE(startsWith(keptOld, "1 o"));
  EXPECT_EQ(result.text.substr(result.text.size() - 100), newText);
  EXPECT_LE(result.text.size(), kLogLimit);
}

TEST(LimitedLogTest, AnOldPartUnderTheLeastIsDroppedWhole) {
  // The new text and the mark leave 57343 - 56500 - 26 = 817 characters for the old log, too few
  // to keep a part of it, so the new text follows the mark directly.
  const LimitedAppend result = composeLimitedLog(numberedLines(57000, 100, 'o'), numberedLines(56500, 100, 'n'));
  EXPECT_EQ(result.text.substr(0, kCutMark.size() + 3), std::string(kCutMark) + "0 n");
  EXPECT_EQ(result.text.size(), kCutMark.size() + 56500);
  EXPECT_EQ(result.notice, OldCutNotice::AskSaveFirst);
}

TEST(LimitedLogTest, NoticesOfTheOldCutDependOnTheSizes) {
  // Both appends go over the limit, 57500 and 57459 characters against 57343; the size of the
  // append alone decides whether the user is told.
  EXPECT_EQ(composeLimitedLog(numberedLines(57200, 100, 'o'), numberedLines(300, 100, 'n')).notice,
            OldCutNotice::ToldTruncated);
  EXPECT_EQ(composeLimitedLog(numberedLines(57200, 100, 'o'), numberedLines(259, 100, 'n')).notice,
            OldCutNotice::None);
  const LimitedAppend whole = composeLimitedLog("old\r\n", "new\r\n");
  EXPECT_EQ(whole.text, "old\r\nnew\r\n");
  EXPECT_FALSE(whole.oldCut || whole.newCut);
}

TEST(LimitedLogTest, ALongReportKeepsItsHeadAndTailAndOffersTheFullText) {
  namespace fs = std::filesystem;
  const fs::path full = testfolder::make() / "gradwin_full.txt";
  test::RecordingPrompts prompts;
  // The second option turns the limit on; without it the log would keep the whole report.
  LogDocument log(prompts, [] { return std::time_t{0}; }, LogOptions{false, true});
  log.appendText("old line\r\n");
  const std::string report = numberedLines(70000, 70, 'r');
  prompts.answers = {LogAnswer::Yes};
  prompts.savePath = full.string();
  ASSERT_TRUE(log.appendText(report));

  const std::string& text = log.text();
  EXPECT_LE(text.size(), kLogLimit);
  ASSERT_TRUE(startsWith(text, kCutMark));
  // The search starts behind the first mark, which would otherwise be found again.
  const auto secondMark = text.find(kCutMark, kCutMark.size());
  ASSERT_NE(secondMark, std::string::npos);
  const std::string head = text.substr(kCutMark.size(), secondMark - kCutMark.size());
  const std::string tail = text.substr(secondMark + kCutMark.size());
  EXPECT_TRUE(startsWith(report, head));
  EXPECT_EQ(head.back(), '\n');
  // Head and tail share what the two marks leave: (57343 - 52) / 2 = 28645 characters at most for
  // the head.
  EXPECT_LE(head.size(), (kLogLimit - 2 * kCutMark.size()) / 2);
  EXPECT_EQ(report.substr(report.size() - tail.size()), tail);
  // A report that is itself cut leaves no room for the earlier log.
  EXPECT_EQ(text.find("old line"), std::string::npos);

  ASSERT_EQ(prompts.requests.size(), 1u);
  EXPECT_EQ(prompts.requests[0].proposedPath, "logfull.txt");
  EXPECT_EQ(prompts.requests[0].title, "Full Analysis Log");
  std::ifstream in(full, std::ios::binary);
  std::stringstream written;
  written << in.rdbuf();
  // 70000 / 70 = 1000 rows lose one character each, so 69000 are written.
  EXPECT_EQ(written.str().size(), report.size() - report.size() / 70);  // every "\r\n" written as "\n"
}

// A long report of no line end keeps a head cut between whole letters: an e with its accent
// after it, a letter of three bytes or of two is never split.
TEST(LimitedLogTest, AHeadOfNoLineEndIsCutBetweenWholeLetters) {
  const std::string letters[] = {"e\xcc\x81", "\xe8\x8d\x89", "\xc3\xa9"};
  for (const std::string& letter : letters) {
    std::string report;
    while (report.size() < 75000) report += letter;
    const LimitedAppend result = composeLimitedLog("", report);
    ASSERT_TRUE(result.placed && result.newCut);
    // With an empty old log no mark stands in front, so the head runs from the start to the first
    // mark.
    const std::string head = result.text.substr(0, result.text.find(kCutMark));
    EXPECT_TRUE(startsWith(report, head));
    EXPECT_EQ(head.size() % letter.size(), 0u) << letter;
    // One more letter would pass the head's share, so the cut gives up no more than it must.
    EXPECT_GT(head.size() + letter.size(), (kLogLimit - 2 * kCutMark.size()) / 2) << letter;
  }
}

TEST(LimitedLogTest, TheOldLogIsOfferedForSavingBeforeALargeCut) {
  test::RecordingPrompts prompts;
  LogDocument log(prompts, [] { return std::time_t{0}; }, LogOptions{false, true});
  // 40000 characters stay under the limit and open no box; the 30000 that follow bring the total
  // to 70000 and force the cut, so the single box belongs to the second append.
  log.appendText(numberedLines(40000, 100, 'o'));
  prompts.answers = {LogAnswer::No};
  log.appendText(numberedLines(30000, 100, 'n'));
  ASSERT_EQ(prompts.boxes.size(), 1u);
  EXPECT_EQ(prompts.boxes[0].text, "The old log contents needs to be truncated:\r\nSave it first?");
  EXPECT_EQ(prompts.boxes[0].helpContext, 3164);
}

}  // namespace
}  // namespace gradwin
