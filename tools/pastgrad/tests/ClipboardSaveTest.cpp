#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "pastgrad/core/ClipboardSave.h"
#include "DataFileReading.h"
#include "testing/DesktopLocale.h"
#include "testing/FileSizeLimit.h"
#include "testing/RecordingPrompt.h"
#include "testing/TempFolder.h"
#include "pastgrad/tests/TestConversion.h"

namespace fs = std::filesystem;

namespace {

using pastgradtest::conversion;

struct ScriptedDialogs : pastgrad::SaveDialogs {
  std::optional<std::string> target;
  std::optional<std::string> title;  // nothing: Cancel
  std::vector<std::string> asked;
  std::optional<std::string> askTargetPath() override {
    asked.push_back("target");
    return target;
  }
  std::optional<std::string> askTitle(const std::string& initial) override {
    asked.push_back("title:" + initial);
    return title;
  }
};

// A folder of the test's own, also the temporary folder, so leftovers show. The folder is made
// where the system's temporary folder is, not in an earlier test's.
fs::path folder() {
  unsetenv("TMPDIR");
  const fs::path path = testfolder::make();
  fs::create_directories(path / "tmp");
  setenv("TMPDIR", (path / "tmp").c_str(), 1);
  return path;
}

bool temporaryFolderEmpty(const fs::path& base) { return fs::is_empty(base / "tmp"); }

const pastgrad::ClipboardContent kTable{true, std::string("\tCarex\tJuncus\nPlot1\t1\t2\nPlot2\t3\t\n")};

}  // namespace

TEST(ClipboardSave, WithoutTextNothingIsAsked) {
  ScriptedDialogs dialogs;
  platformtest::RecordingPrompt prompt;
  EXPECT_FALSE(pastgrad::saveClipboardTable({false, std::nullopt}, {}, dialogs, prompt, conversion()));
  EXPECT_TRUE(dialogs.asked.empty());
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].text, "Text format is not on the clipboard");
  EXPECT_EQ(prompt.shown[0].caption, "Pastgrad");
  prompt.shown.clear();
  EXPECT_FALSE(pastgrad::saveClipboardTable({true, std::nullopt, "why"}, {}, dialogs, prompt, conversion()));
  EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Cannot retrieve data from the clipboard:\r\nwhy"});
}

// The initialization file, by its name or a link, is refused before the title is asked, and
// left as it was.
TEST(ClipboardSave, TheInitializationFileIsRefused) {
  const fs::path base = folder();
  testfolder::write(base / "GRADIX.INI", "*GRADIX\n*ENDGRADIX\n");
  fs::create_symlink("GRADIX.INI", base / "table.dta");
  for (const char* name : {"GRADIX.INI", "table.dta"}) {
    ScriptedDialogs dialogs;
    dialogs.target = (base / name).string();
    dialogs.title = pastgrad::kDefaultTitle;
    platformtest::RecordingPrompt prompt;
    EXPECT_FALSE(pastgrad::saveClipboardTable(kTable, {}, dialogs, prompt, conversion()));
    EXPECT_EQ(dialogs.asked, std::vector<std::string>{"target"});
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Cannot save as\r\n" + *dialogs.target +
                                                       "\r\nwhich is the initialization file GRADIX.INI, whose settings "
                                                       "every analysis in its folder reads.\r\nChoose another name."});
    EXPECT_EQ(prompt.shown[0].caption, "Pastgrad Error");
  }
  EXPECT_EQ(testfolder::read(base / "GRADIX.INI"), "*GRADIX\n*ENDGRADIX\n");
  EXPECT_TRUE(temporaryFolderEmpty(base));
}

TEST(ClipboardSave, TitleOkAndCancelAndTheFileReadsBack) {
  const fs::path base = folder();
  for (const bool cancelTitle : {false, true}) {
    ScriptedDialogs dialogs;
    dialogs.target = (base / "table.dta").string();
    if (!cancelTitle) dialogs.title = pastgrad::kDefaultTitle;
    platformtest::RecordingPrompt prompt;
    ASSERT_TRUE(pastgrad::saveClipboardTable(kTable, {false, false, cancelTitle, false}, dialogs, prompt, conversion()));
    EXPECT_EQ(dialogs.asked, (std::vector<std::string>{"target", "title:Pastgrad produced data file"}));
    ASSERT_EQ(prompt.shown.size(), 1u);
    // Plot2's empty Juncus cell is written as 0, and the report says where.
    EXPECT_EQ(prompt.shown[0].text, "Created requested data file\r\n" + *dialogs.target +
                                        "\r\n1 cell is empty and was written as 0: column 3 of row 3.");
    EXPECT_EQ(prompt.shown[0].caption, "Pastgrad");
    EXPECT_EQ(prompt.shown[0].icon, platform::MessageIcon::Information);
    const datafile::DataTable table = datafile::readDataTable(*dialogs.target);
    ASSERT_TRUE(table.info.ok) << table.info.message;
    EXPECT_EQ(table.info.title, cancelTitle ? "" : "Pastgrad produced data file");
    EXPECT_EQ(table.info.form, cancelTitle ? datafile::DataForm::Condensed : datafile::DataForm::Full);
    EXPECT_EQ(table.info.sampleLabels[1].trimmed(), "Plot2");
    EXPECT_FLOAT_EQ(table.value(1, 0), 3.0f);
    EXPECT_FLOAT_EQ(table.value(1, 1), 0.0f);
    EXPECT_TRUE(temporaryFolderEmpty(base));
  }
}

// The copied numbers are judged as the desktop writes them: where its point groups digits, counts
// shown with grouped thousands are refused naming both readings, and no file is written.
TEST(ClipboardSave, NumbersAreReadAsTheDesktopWritesThem) {
  const platformtest::DesktopLocale desktop("de_DE");
  if (desktop.missing()) GTEST_SKIP() << *desktop.missing();
  const fs::path base = folder();
  ScriptedDialogs dialogs;
  dialogs.target = (base / "table.dta").string();
  dialogs.title = "t";
  platformtest::RecordingPrompt prompt;
  const pastgrad::ClipboardContent counts{true, std::string("\tCarex\nPlot1\t850\nPlot2\t1.250\n")};
  EXPECT_FALSE(pastgrad::saveClipboardTable(counts, {}, dialogs, prompt, conversion()));
  EXPECT_EQ(prompt.texts(), std::vector<std::string>{
                                "The data file was not created:\r\nRow 3, column 2 of the table holds \"1.250\", which "
                                "could be 1.25 (a decimal point) or 1250 (a point grouping digits, as this desktop "
                                "writes numbers): write 1.25 or 1250."});
  EXPECT_FALSE(fs::exists(*dialogs.target));
  EXPECT_TRUE(temporaryFolderEmpty(base));
}

TEST(ClipboardSave, FailuresLeaveNoTargetAndNoTemporaryFile) {
  const fs::path base = folder();
  ScriptedDialogs dialogs;
  dialogs.title = "t";
  platformtest::RecordingPrompt prompt;

  dialogs.target = (base / "no" / "such" / "table.dta").string();
  EXPECT_FALSE(pastgrad::saveClipboardTable(kTable, {}, dialogs, prompt, conversion()));
  EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Cannot create specified file\r\nCannot save " + *dialogs.target +
                                                     ": cannot create a temporary file beside it: No such file or "
                                                     "directory"});
  EXPECT_EQ(prompt.shown[0].caption, "Pastgrad Error");

  // A device is never written: refused naming its kind.
  prompt.shown.clear();
  dialogs.target = (base / "full.dta").string();
  fs::create_symlink("/dev/full", *dialogs.target);
  EXPECT_FALSE(pastgrad::saveClipboardTable(kTable, {}, dialogs, prompt, conversion()));
  EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Cannot create specified file\r\nCannot save " + *dialogs.target +
                                                     ": it is a character device, not a regular file"});
  EXPECT_EQ(fs::status("/dev/full").type(), fs::file_type::character);
  EXPECT_TRUE(temporaryFolderEmpty(base));

  prompt.shown.clear();
  dialogs.target = (base / "table.dta").string();
  EXPECT_FALSE(pastgrad::saveClipboardTable({true, std::string("\tA\nS1\t2,5\n")}, {}, dialogs, prompt, conversion()));
  EXPECT_EQ(prompt.texts(), std::vector<std::string>{"The data file was not created:\r\nRow 2, column 2 of the table holds "
                                                     "\"2,5\", which is not a number.\r\nIt looks like a number with a "
                                                     "decimal comma: use a decimal point: 2.5, not 2,5."});
  EXPECT_FALSE(fs::exists(*dialogs.target));
  EXPECT_TRUE(temporaryFolderEmpty(base));

  // The copy of the clipboard in a missing temporary folder, or on a full disk (a file-size
  // limit, which binds the superuser too), says where and why.
  prompt.shown.clear();
  setenv("TMPDIR", (base / "missing").c_str(), 1);
  EXPECT_FALSE(pastgrad::saveClipboardTable(kTable, {}, dialogs, prompt, conversion()));
  EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Cannot create temporary file\r\nCannot create a file in " +
                                                     (base / "missing").string() + ": No such file or directory"});
  prompt.shown.clear();
  fs::create_directory(base / "tmp");
  setenv("TMPDIR", (base / "tmp").c_str(), 1);
  {
    const platformtest::FileSizeLimit none(0);
    EXPECT_FALSE(pastgrad::saveClipboardTable(kTable, {}, dialogs, prompt, conversion()));
  }
  ASSERT_EQ(prompt.shown.size(), 1u);
  const std::string told = prompt.shown[0].text;
  const std::string start = "Cannot create temporary file\r\nCannot write " + (base / "tmp" / "pgtmp").string();
  const std::string end = ": write error: File too large";
  EXPECT_EQ(told.substr(0, start.size()), start) << told;
  EXPECT_TRUE(told.size() > end.size() && told.substr(told.size() - end.size()) == end) << told;
  EXPECT_TRUE(fs::is_empty(base / "tmp"));

  // Cancel of the save dialog ends the command without a message.
  prompt.shown.clear();
  dialogs.target.reset();
  EXPECT_FALSE(pastgrad::saveClipboardTable(kTable, {}, dialogs, prompt, conversion()));
  EXPECT_TRUE(prompt.shown.empty());
  unsetenv("TMPDIR");
}

// A FIFO target is never opened, which would leave the save waiting for a reader for ever: it is
// refused at once, naming its kind, and stays a FIFO.
TEST(ClipboardSave, AFifoTargetIsRefusedNamingItsKind) {
  const fs::path base = folder();
  const fs::path fifo = base / "table.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ScriptedDialogs dialogs;
  dialogs.target = fifo.string();
  dialogs.title = pastgrad::kDefaultTitle;
  platformtest::RecordingPrompt prompt;
  alarm(20);  // a save left waiting fails the test rather than hanging it
  EXPECT_FALSE(pastgrad::saveClipboardTable(kTable, {}, dialogs, prompt, conversion()));
  alarm(0);
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_NE(prompt.shown[0].text.find("it is a FIFO, not a regular file"), std::string::npos) << prompt.shown[0].text;
  EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
}

// Labels that the 8 characters of a label would make alike, and a row shorter than the table,
// are named in the box that reports the file.
TEST(ClipboardSave, TheBoxNamesWhatTheTableBecame) {
  const fs::path base = folder();
  ScriptedDialogs dialogs;
  dialogs.target = (base / "table.dta").string();
  dialogs.title = "t";
  platformtest::RecordingPrompt prompt;
  const pastgrad::ClipboardContent table{
      true, std::string("\tAchillea millefolium\tAchillea ptarmica\nplot one A\t1\t2\nplot one B\t3\n")};
  ASSERT_TRUE(pastgrad::saveClipboardTable(table, {}, dialogs, prompt, conversion()));
  EXPECT_EQ(prompt.texts(), std::vector<std::string>{
                                "Created requested data file\r\n" + *dialogs.target + "\r\n"
                                "2 labels were numbered, as a label before it has the same first 8 characters: "
                                "Achillea ptarmica to Achill#2 and plot one B to plot o#2.\r\n"
                                "2 labels were cut to the 8 bytes a data file keeps of a label: Achillea millefolium "
                                "to Achillea and plot one A to plot one.\r\n"
                                "Row 3 is shorter than the table: the missing cells were taken as 0."});
}

// The dates and coordinates of a copied table are saved as copied; a value with more digits
// than a data file keeps is named in the box with what was written for it.
TEST(ClipboardSave, ValuesAreSavedAsCopied) {
  const fs::path base = folder();
  ScriptedDialogs dialogs;
  dialogs.target = (base / "table.dta").string();
  dialogs.title = "t";
  platformtest::RecordingPrompt prompt;
  const pastgrad::ClipboardContent copied{
      true, std::string("\tDate\tMass\tEasting\r\nS1\t20230415\t1234.5678\t625753.967\r\n"
                        "S2\t20230417\t2.718281828459045235\t625753.968\r\n")};
  ASSERT_TRUE(pastgrad::saveClipboardTable(copied, {}, dialogs, prompt, conversion()));
  EXPECT_EQ(prompt.texts(), std::vector<std::string>{
                                "Created requested data file\r\n" + *dialogs.target + "\r\n"
                                "1 value has more digits than a data file keeps and was written as the nearest it "
                                "holds: 2.718281828459045235 (row 3, column 3) as 2.718281828459045."});
  std::ifstream in(*dialogs.target);
  std::set<std::string> words;
  for (std::string word; in >> word;) words.insert(word);
  for (const char* value : {"20230415.000000000000000", "20230417.000000000000000", "1234.567800000000000",
                            "625753.967000000000000", "625753.968000000000000", "2.718281828459045"})
    EXPECT_TRUE(words.count(value)) << value;
}

// A save cancelled while the copied table is read or while the data file is written ends
// quietly: the earlier file of the name is as it was, and no copy of the text is left.
TEST(ClipboardSave, ACancelledSaveLeavesTheTargetAsItWas) {
  std::string text = "\tCarex\tJuncus\n";
  for (int row = 1; row <= 300; ++row) text += "Plot" + std::to_string(row) + "\t" + std::to_string(row % 5) + "\t1\n";
  for (const char* stopAt : {"Reading the copied table", "Writing table.dta"}) {
    SCOPED_TRACE(stopAt);
    const fs::path base = folder();
    ScriptedDialogs dialogs;
    dialogs.target = (base / "table.dta").string();
    dialogs.title = pastgrad::kDefaultTitle;
    std::ofstream(*dialogs.target) << "old";
    std::vector<std::string> stages;
    platform::WorkProgress* self = nullptr;
    platform::WorkProgress progress([&](const std::string& stage, int percent) {
      if (stages.empty() || stages.back() != stage) stages.push_back(stage);
      if (stage == stopAt && percent >= 30) self->cancel();
    });
    self = &progress;
    platformtest::RecordingPrompt prompt;
    EXPECT_FALSE(pastgrad::saveClipboardTable({true, text}, {}, dialogs, prompt, conversion(), progress));
    EXPECT_TRUE(prompt.shown.empty()) << prompt.texts().front();
    EXPECT_EQ(stages.back(), stopAt);
    std::ifstream kept(*dialogs.target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old");
    EXPECT_TRUE(temporaryFolderEmpty(base));
    EXPECT_EQ(std::distance(fs::directory_iterator(base), {}), 2);  // the file and the temporary folder
  }
}
