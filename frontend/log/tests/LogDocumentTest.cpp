/*
 * Checks the log document's text, its changed flag, the engine output it keeps, its saves and its
 * question on closing. The document runs on a fixed clock and asks its questions of
 * RecordingPrompts, which hold the answers and file names set by a test and record each box and
 * file request. A test therefore sets the answers first, calls the document, and then compares the
 * records, the flag and the files in its own folder. One plain test covers the line end functions
 * that the text passes through.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "testing/FileSizeLimit.h"
#include "log/LineEnds.h"
#include "log/LogDocument.h"
#include "log/LogFiles.h"
#include "log/LimitedLog.h"
#include "log/LogLines.h"
#include "log/LogTime.h"
#include "log/tests/RecordingPrompts.h"
#include "testing/TempFolder.h"

namespace gradwin {
namespace {

namespace fs = std::filesystem;

// 11 March 2002 10:22:17 UTC, a Monday.
constexpr std::time_t kMonday = 1015842137;

class LogDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stamps are in local time, so the zone is fixed before a test logs anything; tzset()
    // makes the C library read the new value.
    setenv("TZ", "UTC", 1);
    tzset();
    folder = testfolder::make();
  }

  static std::string readFile(const fs::path& path) {
    // Binary mode keeps the line ends as they stand in the file, so a stray carriage return would
    // show in the comparison.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Declared before the log, which is built with it and has to be destroyed before it.
  test::RecordingPrompts prompts;
  LogDocument log{prompts, [] { return kMonday; }, LogOptions{}};
  fs::path folder;
};

TEST_F(LogDocumentTest, MessagesCarryTheBracketedCtimeAndStartUnchanged) {
  EXPECT_EQ(ctimeText(kMonday), "Mon Mar 11 10:22:17 2002");
  // Ten days earlier is the 1st: a day of one digit is padded with a space, as ctime does.
  EXPECT_EQ(ctimeText(kMonday - 10 * 86400), "Fri Mar  1 10:22:17 2002");
  log.start();
  // The opening message alone does not make a log worth saving, so a log just started counts as
  // unchanged.
  EXPECT_FALSE(log.changed());
  EXPECT_TRUE(log.logMessage("Settings changed\n"));
  EXPECT_EQ(log.text(), "[Mon Mar 11 10:22:17 2002] Log file created\r\n[Mon Mar 11 10:22:17 2002] Settings changed\r\n");
  EXPECT_TRUE(log.changed());
  // An empty append is reported as false.
  EXPECT_FALSE(log.appendText(""));
}

TEST(LineEndsTest, TheFirstLineFeedDecidesForTheWholeText) {
  struct Case {
    std::string in, out;
  };
  // When the first line feed already has its carriage return, the text stays as it is, later bare
  // line feeds included. When it has none, every line feed gets one, so the "\r\n" in the second
  // case becomes "\r\r\n".
  for (const auto& [in, out] : std::vector<Case>{{"a\r\nb\nc", "a\r\nb\nc"},
                                                 {"a\nb\r\nc\n", "a\r\nb\r\r\nc\r\n"},
                                                 {"\nx", "\r\nx"},
                                                 {"no line end", "no line end"}})
    EXPECT_EQ(withCrLfByFirstLineFeed(in), out) << in;
  // Only a carriage return directly before a line feed goes; the one between b and c stays.
  EXPECT_EQ(withoutCarriageReturns("a\r\nb\rc\r\n"), "a\nb\rc\n");
  EXPECT_EQ(withCrLf("a\nb\n"), "a\r\nb\r\n");
  // What follows the last line end counts as a line even when empty, so two ended lines make three
  // and an empty text makes one.
  EXPECT_EQ(logLines("a\r\nb\r\n").size(), 3u);
  EXPECT_EQ(logLines("").size(), 1u);
}

TEST_F(LogDocumentTest, EngineOutputIsKeptAndDeleteOldLogReplacesTheLog) {
  log.start();
  EXPECT_FALSE(log.reportLine());
  log.logMessage("Running GRADIX:\n");
  log.appendEngineOutput("first run\n");
  ASSERT_TRUE(log.keptEngineOutput());
  // The kept copy has the engine's own line feeds, while the log's text gets "\r\n".
  EXPECT_EQ(*log.keptEngineOutput(), "first run\n");
  EXPECT_NE(log.text().find("Log file created"), std::string::npos);
  EXPECT_EQ(log.reportLine(), 2u);  // below the two messages
  log.logMessage("GRADIX call succeeded\n");
  // Messages added below the report do not move its line.
  EXPECT_EQ(log.reportLine(), 2u);

  log.setOptions(LogOptions{true, false});
  log.appendEngineOutput("second run\n");
  EXPECT_EQ(log.text(), "second run\r\n");
  EXPECT_EQ(*log.keptEngineOutput(), "second run\n");
  EXPECT_EQ(log.reportLine(), 0u);

  log.clearLog();
  // Clearing forgets the report's line and the kept output as well as the text, then logs its own
  // message.
  EXPECT_FALSE(log.reportLine());
  EXPECT_FALSE(log.keptEngineOutput());
  EXPECT_EQ(log.text(), "[Mon Mar 11 10:22:17 2002] Log file cleared\r\n");
}

TEST_F(LogDocumentTest, SaveWritesEveryLineInFullAndClearsTheChangedFlag) {
  log.setProjectPath((folder / "valley.con").string());
  log.start();
  log.appendText(std::string(600, 'x') + "\nlast\n");
  prompts.savePath = (folder / "valley.log").string();
  log.saveLog();
  ASSERT_EQ(prompts.requests.size(), 1u);
  EXPECT_EQ(prompts.requests[0].title, "Gradix Analysis Log");
  // The proposed name is the project's path with the extension .log; without a project it is
  // gradix.log, as checked at the end.
  EXPECT_EQ(prompts.requests[0].proposedPath, (folder / "valley.log").string());
  EXPECT_EQ(prompts.requests[0].filter, "Log Files (*.log)|*.log|All Files (*.*)|*.*|");
  EXPECT_FALSE(log.changed());
  // The text ends with a line end, so an empty last line follows it and is written with a line end
  // too: hence the two at the end of the file.
  EXPECT_EQ(readFile(folder / "valley.log"),
            "[Mon Mar 11 10:22:17 2002] Log file created\n" + std::string(600, 'x') + "\nlast\n\n");
  log.logMessage("again\n");
  EXPECT_TRUE(log.changed());
  EXPECT_EQ(proposedLogPath(""), "gradix.log");
}

TEST_F(LogDocumentTest, CancelledOrFailedSaveKeepsTheChangedFlagAndTheOldFile) {
  log.appendText("a report\n");
  // No savePath is set yet, so the file dialog counts as cancelled.
  log.saveLog();
  EXPECT_TRUE(log.changed());
  ASSERT_EQ(prompts.boxes.size(), 1u);
  EXPECT_EQ(prompts.boxes[0].text, "Save cancelled");

  const fs::path target = folder / "kept.log";
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // save meets it.
  std::ofstream(target) << "previous\n";
  log.appendText(std::string(20000, 'y') + "\n");
  prompts.savePath = target.string();
  // A file-size limit makes every write of the large log fail, even for the superuser.
  {
    // 20000 characters cannot fit in 4096 bytes. The block ends the limit before the checks below
    // run.
    const platformtest::FileSizeLimit small(4096);
    log.saveLog();
  }
  EXPECT_TRUE(log.changed());
  EXPECT_EQ(readFile(target), "previous\n");
  ASSERT_EQ(prompts.boxes.size(), 2u);
  // The box says which file and why, as the lower layer knows it.
  EXPECT_EQ(boxText(prompts.boxes[1]), "[1c01]\r\nCannot save " + target.string() + ": write error: File too large");
  EXPECT_EQ(prompts.boxes[1].helpContext, 3145);
  // Only kept.log may remain: a failed save must leave no partly written file beside it.
  std::size_t leftovers = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++leftovers;
  EXPECT_EQ(leftovers, 1u);
}

// Each save of the log (Save log, and the full text of a report cut to the limit) refuses a name
// the program keeps from saves (a file of an open project) before it could ask to replace it,
// with the refusal's own words and the log file's help, and its dialog comes back for another.
TEST_F(LogDocumentTest, NamesThatTheProgramKeepsAreNoLogName) {
  const fs::path con = folder / "valley.con", sol = folder / "valley.sol";
  std::ofstream(con) << "the project\n";
  log.setProjectPath(con.string());
  // A text returned here refuses the path and is shown in the box; an empty one lets the save go
  // on.
  log.setSaveRefusal([&](const std::string& path) {
    return path == con.string() || path == sol.string() ? "kept: " + path : std::string();
  });
  log.appendText("a report\n");
  prompts.savePath = con.string();
  // The dialog gives savePath first and then each retyped path. Both are refused here, and with
  // none left it is cancelled, which makes three boxes.
  prompts.retypedPaths = {sol.string()};
  log.saveLog();
  EXPECT_TRUE(log.changed());
  ASSERT_EQ(prompts.boxes.size(), 3u);
  EXPECT_EQ(prompts.boxes[0].text, "kept: " + con.string());
  EXPECT_EQ(prompts.boxes[0].helpContext, 3145);
  EXPECT_EQ(prompts.boxes[1].text, "kept: " + sol.string());
  EXPECT_EQ(prompts.boxes[2].text, "Save cancelled");
  EXPECT_EQ(readFile(con), "the project\n");
  EXPECT_FALSE(fs::exists(sol));

  prompts.boxes.clear();
  prompts.savePath = con.string();
  prompts.retypedPaths = {(folder / "valley.log").string()};
  log.saveLog();
  // One box for the refused project file; the second name is accepted without another.
  ASSERT_EQ(prompts.boxes.size(), 1u);
  EXPECT_FALSE(log.changed());
  EXPECT_EQ(readFile(con), "the project\n");
  EXPECT_EQ(readFile(folder / "valley.log"), "a report\n\n");

  // A report longer than a limited log holds offers its full text in a file.
  prompts.boxes.clear();
  log.setOptions(LogOptions{false, true});
  prompts.answers = {LogAnswer::Yes};
  prompts.savePath = sol.string();
  prompts.retypedPaths = {(folder / "full.txt").string()};
  log.appendText(std::string(kLogLimit + 10, 'r') + "\n");
  ASSERT_EQ(prompts.requests.back().title, "Full Analysis Log");
  ASSERT_GE(prompts.boxes.size(), 2u);
  // The first box is the question answered Yes, the second the refusal of the first name.
  EXPECT_EQ(prompts.boxes[1].text, "kept: " + sol.string());
  EXPECT_FALSE(fs::exists(sol));
  EXPECT_TRUE(fs::exists(folder / "full.txt"));
}

TEST_F(LogDocumentTest, CloseQuestionFollowsTheAnswer) {
  // An unchanged log closes without a question.
  EXPECT_TRUE(log.canClose());
  EXPECT_TRUE(prompts.boxes.empty());

  log.appendText("x\n");
  prompts.answers = {LogAnswer::Cancel};
  EXPECT_FALSE(log.canClose());
  // Without a project path the question calls the log "New file".
  EXPECT_EQ(prompts.boxes.back().text, "\"New file\":\r\nLog changed since last save\r\nSave the log file?");
  EXPECT_EQ(prompts.boxes.back().buttons, LogButtons::YesNoCancel);

  // Yes alone does not allow closing: the save has to succeed, or the text would be lost.
  prompts.answers = {LogAnswer::Yes};  // the save dialog is cancelled
  EXPECT_FALSE(log.canClose());
  EXPECT_TRUE(log.changed());

  prompts.answers = {LogAnswer::Yes};
  prompts.savePath = (folder / "x.log").string();
  EXPECT_TRUE(log.canClose());
  EXPECT_FALSE(log.changed());

  log.appendText("y\n");
  prompts.answers = {LogAnswer::No};
  EXPECT_TRUE(log.canClose());
  // No gives up the changes, so the flag is cleared although nothing was written.
  EXPECT_FALSE(log.changed());
}

TEST_F(LogDocumentTest, ProjectCommitLogsThePathAndKeepsTheFlag) {
  log.start();
  log.projectCommitted("/data/valley.con");
  // The line about the saved project is added to the text without marking the log as changed.
  EXPECT_FALSE(log.changed());
  EXPECT_NE(log.text().find("] CON file [/data/valley.con] saved\r\n"), std::string::npos);
}

}  // namespace
}  // namespace gradwin
