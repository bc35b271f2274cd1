/*
 * Checks how readIni fills the engine's settings from a paragraph of 32 value lines inside a text
 * file. The tests start from one complete list of values, replace a single line, write the result
 * to a temporary folder and read it back, then look at both the settings and the reported line.
 * Lines are taken in order, so a failure leaves earlier values stored and later ones at their
 * defaults. The last tests cover files without the paragraph and names that cannot be read.
 */
#include <gtest/gtest.h>
#include <cerrno>
#include <sys/stat.h>

#include <filesystem>

#include <string>
#include <utility>
#include <vector>

#include "dialogue/ConDialogue.h"
#include "startup/IniFile.h"
#include "testing/TempFolder.h"
#include "testing/SystemText.h"

namespace engine {
namespace {

// The 32 value lines of a paragraph that changes every default.
std::vector<std::string> changedValues() {
  return {"0",  " ;", " \"", " #", "1",  "40", "-1", "3",  "3",  "30", "2",  "25", "1",  "2",  "3",  "0",
          "1",  "2",  "2",  "0",  "1",  "2",  "0",  "5",  " my.con", " sp.dta", " cov.dta", " env.dta", " run.out",
          " run.sol", " table.tab", "1 2 3\n4 5 6 0 1"};
}

// Starts with another program's section, so every read also has to skip foreign text before it
// finds the paragraph. The end marker is a parameter so that a test can spoil it.
std::string paragraph(const std::vector<std::string>& values, const std::string& end = "*ENDGRADIX") {
  std::string text = "[other program]\nsomething=1\n*GRADIX paragraph of the engine\n";
  for (const std::string& v : values) text += v + "\n";
  return text + end + "\n";
}

struct IniRead {
  IniResult result;
  EngineSettings settings;
};

// The first name does not exist, which makes each read pass over a missing file before it reaches
// the real one. The settings begin at their defaults, so a line that was not taken shows up as a
// default.
IniRead readText(const std::string& text) {
  const auto folder = testfolder::make();
  testfolder::write(folder / "gradix.ini", text);
  IniRead r;
  r.result = readIni(r.settings, {(folder / "missing.ini").string(), (folder / "gradix.ini").string()});
  return r;
}

TEST(IniFile, EveryLineReplacesItsDefault) {
  IniRead r = readText(paragraph(changedValues()));
  const EngineSettings& s = r.settings;
  EXPECT_EQ(r.result.errorLine, 0);
  EXPECT_NE(r.result.path.find("gradix.ini"), std::string::npos);
  EXPECT_EQ(s.solLayout, 0);
  EXPECT_EQ(s.fieldSeparator, ';');
  EXPECT_EQ(s.labelQuote, '"');
  EXPECT_EQ(s.tableEnd, '#');
  EXPECT_EQ(s.pageLength, 40);
  EXPECT_EQ(s.scalingCode, 10 * (3 + 4) + (-1 + 4));
  EXPECT_EQ(s.biplotAxes, 3);
  EXPECT_EQ(s.segments, 30);
  EXPECT_EQ(s.rescalingPasses, 2);
  // The file gives the threshold in hundredths, so 25 is stored as 0.25.
  EXPECT_DOUBLE_EQ(s.rescalingThreshold, 0.25);
  EXPECT_EQ(s.downweighting, 1);
  EXPECT_EQ(s.speciesCentring, 2);
  EXPECT_EQ(s.sampleCentring, 3);
  EXPECT_EQ(s.longDialogue, 0);
  EXPECT_EQ(s.forwardSelection, 1);
  EXPECT_EQ(s.diagnostics, 2);
  EXPECT_EQ(s.correlationOutput, 4);  // 2 and 3 behave as 4
  EXPECT_EQ(s.solLevel, 1);           // no environment-by-species table
  EXPECT_EQ(s.independentMirroring, 1);
  EXPECT_EQ(s.transformation, 2);
  EXPECT_EQ(s.logTransformB, 0);
  EXPECT_EQ(s.analysisNumber, 5);
  EXPECT_EQ(s.answerFile, "my.con");
  EXPECT_EQ(s.speciesFile, "sp.dta");
  EXPECT_EQ(s.covariableFile, "cov.dta");
  EXPECT_EQ(s.environmentalFile, "env.dta");
  EXPECT_EQ(s.printFile, "run.out");
  EXPECT_EQ(s.solFile, "run.sol");
  EXPECT_EQ(s.specEnvFile, "table.tab");
  // Three codes come from the first line of text and five from the second.
  EXPECT_EQ(s.outputCodes, (std::array<int, 8>{1, 2, 3, 4, 5, 6, 0, 1}));
}

TEST(IniFile, ReadingStopsAtTheFirstBadLine) {
  struct Case {
    std::size_t line;  // 1-based value line to replace
    std::string value;
    int errorLine;
  };
  const Case cases[] = {
      {10, std::to_string(answers::kSegments.lo - 1), 10},  // out of range: segments keep their default
      {6, "forty", 6},                                      // a word for a number
      {27, "*ENDGRADIX", 27},                               // an end marker where a name belongs
      {32, "1 2 7 0 0 0 0 0", 32},
  };
  for (const Case& c : cases) {
    auto values = changedValues();
    values[c.line - 1] = c.value;
    IniRead r = readText(paragraph(values));
    EXPECT_EQ(r.result.errorLine, c.errorLine) << c.value;
    if (c.line > 1) {
      EXPECT_EQ(r.settings.solLayout, 0) << "line 1 read before the failure";
    }
    if (c.line == 10) {
      EXPECT_EQ(r.settings.segments, answers::kSegments.byDefault);
      EXPECT_EQ(r.settings.biplotAxes, 3);
      EXPECT_EQ(r.settings.rescalingPasses, answers::kRescaling.byDefault);
    }
    if (c.line == 32) {
      // The 7 in third place is refused and the zeros behind it are not taken, so from there on
      // the codes keep their default of 2.
      EXPECT_EQ(r.settings.outputCodes, (std::array<int, 8>{1, 2, 2, 2, 2, 2, 2, 2}));
    }
  }
}

// A field separator or label quote that a number may hold would split the SOL file's scores:
// its line is refused, saying why, and the default stays; any other character is taken.
TEST(IniFile, ASeparatorOrQuoteThatANumberHoldsIsRefusedAtItsLine) {
  const EngineSettings defaults;
  for (const std::size_t line : {2u, 3u}) {
    for (const char c : std::string("0123456789.+-EeDd")) {
      auto values = changedValues();
      // The leading blank belongs to the file's layout: the character meant is the one after it,
      // which is how a blank can itself be given as a separator further down.
      values[line - 1] = std::string(" ") + c;
      const IniRead r = readText(paragraph(values));
      EXPECT_EQ(r.result.errorLine, static_cast<int>(line)) << c;
      EXPECT_EQ(r.result.errorReason, std::string("The ") + (line == 2 ? "field separator" : "label quote") + " '" + c +
                                          "' is refused: a number may hold it (digits, '.', '+', '-', 'E', 'D')");
      EXPECT_EQ(r.settings.fieldSeparator, line == 2 ? defaults.fieldSeparator : ';') << c;
      EXPECT_EQ(r.settings.labelQuote, defaults.labelQuote) << c;
    }
    // Letters are not barred as such: x and X are accepted because no number contains them.
    for (const char c : std::string("\t ,;|'\"/_xX")) {
      auto values = changedValues();
      values[line - 1] = std::string(" ") + c;
      const IniRead r = readText(paragraph(values));
      EXPECT_EQ(r.result.errorLine, 0) << c;
      EXPECT_EQ(line == 2 ? r.settings.fieldSeparator : r.settings.labelQuote, c);
    }
  }
}

// A line that holds a default of a dialogue answer takes each end of the answer's range and
// refuses one past it.
TEST(IniFile, AnAnswersDefaultTakesTheAnswersRange) {
  using namespace answers;
  struct Case {
    std::size_t line;
    int lo, hi;
  };
  const Case cases[] = {
      {7, kScaling.lo, kScaling.hi},
      {8, kScaling.lo, kScaling.hi},
      {9, kBiplotAxes.lo, kBiplotAxes.hi},
      {10, kSegments.lo, kSegments.hi},
      {11, kRescaling.lo, kRescaling.hi},
      {12, static_cast<int>(kRescalingThreshold.lo), static_cast<int>(kRescalingThreshold.hi)},
      {13, kDownweighting.lo, kDownweighting.hi},
      {14, kSpeciesCentring.lo, kSpeciesCentring.hi},
      {15, kSampleCentring.lo, kSampleCentring.hi},
      {16, kLongDialogue.lo, kLongDialogue.hi},
      {18, kDiagnostics.lo, kDiagnostics.hi},
      {19, kCorrelations.lo, kCorrelations.hi},
      {22, kTransformation.lo, kTransformation.hi},
      {24, 0, kLastStandardAnalysis},
  };
  for (const Case& c : cases) {
    // Four values are tried for each line: both ends of the range, which must be taken, and the
    // numbers just outside, which must be reported at that very line. A range from 0 to 3, for
    // example, would be tried with 0, 3, -1 and 4.
    for (const auto& [value, taken] : {std::pair{c.lo, true}, std::pair{c.hi, true}, std::pair{c.lo - 1, false},
                                       std::pair{c.hi + 1, false}}) {
      auto values = changedValues();
      values[c.line - 1] = std::to_string(value);
      EXPECT_EQ(readText(paragraph(values)).result.errorLine, taken ? 0 : static_cast<int>(c.line))
          << "line " << c.line << ": " << value;
    }
  }
}

TEST(IniFile, AMissingEndMarkerIsReportedAtLine32WithAllValuesRead) {
  // The values are complete and only the closing marker is wrong, so the error counts against the
  // last value line while all settings stay as read.
  IniRead r = readText(paragraph(changedValues(), "*END"));
  EXPECT_EQ(r.result.errorLine, 32);
  EXPECT_EQ(r.settings.outputCodes[7], 1);
}

TEST(IniFile, NoFileOrNoParagraphIsNoError) {
  // The second text has the marker in mixed case, which is not recognised: the 0 after it would
  // have changed solLayout, which stays at 1.
  for (const std::string& text : {std::string("no paragraph here\n"), std::string("*Gradix\n0\n")}) {
    IniRead r = readText(text);
    EXPECT_EQ(r.result.errorLine, 0);
    EXPECT_TRUE(r.result.path.empty());
    EXPECT_EQ(r.settings.solLayout, 1);
  }
  EngineSettings s;
  EXPECT_TRUE(readIni(s, {"/nonexistent/gradix.ini"}).path.empty());
}

// A file that is there but cannot be read (a folder, a FIFO, which would keep the run waiting,
// a file whose reads fail) is named with the reason, and the next name is tried.
TEST(IniFile, AFileThatIsThereButCannotBeReadIsToldAndPassedOver) {
  const auto folder = testfolder::make();
  std::filesystem::create_directory(folder / "folder.ini");
  ASSERT_EQ(mkfifo((folder / "fifo.ini").c_str(), 0600), 0);
  // A link to nowhere differs from a missing name: the entry itself exists, so it has to be
  // reported, although the system gives the same reason for both.
  std::filesystem::create_symlink("nowhere.ini", folder / "dangling.ini");
  // Opening this file succeeds, but a read at its start fails because no memory is mapped at
  // address zero; that gives a read error without special hardware.
  std::filesystem::create_symlink("/proc/self/mem", folder / "failing.ini");  // a regular file, unreadable
  testfolder::write(folder / "gradix.ini", paragraph(changedValues()));
  EngineSettings settings;
  const IniResult result =
      readIni(settings, {(folder / "folder.ini").string(), (folder / "fifo.ini").string(),
                         (folder / "missing.ini").string(), (folder / "dangling.ini").string(),
                         (folder / "failing.ini").string(), (folder / "gradix.ini").string()});
  // The list keeps the order in which the names were tried. The plainly missing file is absent
  // from it, since that is the ordinary case.
  EXPECT_EQ(result.unreadable, (std::vector<IniResult::Unreadable>{
                                   {(folder / "folder.ini").string(), testfolder::systemText(EISDIR)},
                                   {(folder / "fifo.ini").string(), "Not a regular file"},
                                   {(folder / "dangling.ini").string(), testfolder::systemText(ENOENT)},
                                   {(folder / "failing.ini").string(), testfolder::systemText(EIO)}}));
  EXPECT_EQ(result.path, (folder / "gradix.ini").string());
  // The value differs from the default, so it shows that the last file was really read after four
  // failures.
  EXPECT_EQ(settings.pageLength, 40);
}

}  // namespace
}  // namespace engine
