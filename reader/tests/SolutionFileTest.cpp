#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "DataFileReading.h"
#include "Label.h"
#include "tests/TempFile.h"

namespace datafile {
namespace {

DataTable readBoth(const std::string& text) {
  DataTable lf = readDataTable(testfiles::write("lf.sol", text));
  DataTable crlf = readDataTable(testfiles::write("crlf.sol", testfiles::withCrLf(text)));
  EXPECT_EQ(lf.values, crlf.values);
  EXPECT_EQ(lf.info.sampleLabels, crlf.info.sampleLabels);
  return lf;
}

std::string optionsLine(int multiplier) {
  std::string m = std::to_string(multiplier);
  return " GRADIX options -- " + std::string("   5   2   0   1   0   0   0   0") + std::string(6 - m.size(), ' ') + m;
}

// Two sections of the compact layout: species scores with multiplier 10, then sample
// scores with multiplier 1000, which the reader divides out.
const std::string kCompact =
    " Meadow run\n" + optionsLine(10) + "\n" +
    "                      0   0   0   0  0.00   0   0\n"
    " No transformation\n"
    "             EIG  0.41 0.22 0.10 0.05\n"
    "\n"
    " Spec: Species scores\n"
    "     N      NAME   AX1  AX2  AX3  AX4  WEIGHT      1\n"
    "     1 Care x_ac   -12   31    4    0 !   100      1\n"
    "\n\n\n \n"
    " Meadow run\n" + optionsLine(1000) + "\n" +
    "                      0   0   0   0  0.00   0   0\n"
    " No transformation\n"
    "                  0.00 0.00 0.00 0.00\n"
    "\n"
    " Samp: Sample scores\n"
    "     N      NAME   AX1  AX2  AX3  AX4  WEIGHT      1\n"
    "     1  Plot A    -321  150    5   -1 !   100      1\n"
    "     3  Plot C     999-1000    0    0 !   100      1\n"
    "                                      \n"
    "     4  Plot D       1    1    1    1 !   100      1\n";

TEST(SolutionFile, CompactLayoutAppliesTheSectionMultiplier) {
  DataTable t = readBoth(kCompact);
  ASSERT_TRUE(t.info.ok) << t.info.message;
  EXPECT_EQ(t.info.form, DataForm::Solution);
  EXPECT_EQ(t.info.nVariables, 4);
  EXPECT_EQ(t.sampleNumbers, (std::vector<int>{1, 3}));  // the blank line ends the scores
  EXPECT_EQ(t.info.highestSample, 3);
  EXPECT_FLOAT_EQ(t.value(0, 0), -0.321f);
  EXPECT_FLOAT_EQ(t.value(0, 1), 0.150f);
  EXPECT_FLOAT_EQ(t.value(1, 0), 0.999f);
  EXPECT_FLOAT_EQ(t.value(1, 1), -1.0f);
  ASSERT_EQ(t.info.variableLabels.size(), 4u);
  EXPECT_EQ(t.info.variableLabels[0].text(), "AX1     ");
  EXPECT_EQ(t.info.variableLabels[3].text(), "AX4     ");
  ASSERT_EQ(t.info.sampleLabels.size(), 3u);
  EXPECT_EQ(t.info.sampleLabels[0].text(), "Plot A  ");
  EXPECT_EQ(t.info.sampleLabels[1].text(), "        ");  // no row for sample 2
  EXPECT_EQ(t.info.sampleLabels[2].text(), "Plot C  ");
}

std::string tabbedRow(int number, const char* label, const char* scores) {
  std::string n = std::to_string(number);
  return std::string(5 - n.size(), ' ') + n + "\t  " + label + " " + scores + "\t     1.00\t     0.00\n";
}

const std::string kTabbedHead =
    " Meadow run\n"
    "  CCA\t Canonical axes:\t 2\t Covariables:\t  0\t Scaling:\t 1\t          \t          \n"
    "          \t          \n"
    " No transformation\n"
    " Samp: Sample scores\n"
    "\n"
    "    N\t      NAME\t    AX1    \t  AX2    \t  AX3    \t  AX4   \t   WEIGHT\t     1\n"
    "\n"
    "    \t EIG        \t 0.4100\t   0.2200\t   0.1000\t   0.0500\n"
    "\n";

TEST(SolutionFile, TabbedLayoutReadsFullPrecision) {
  std::string text = kTabbedHead + tabbedRow(1, "Plot A  ", "\t  -1.2345\t   0.5000\t   0.0000\t  12.0001") +
                     tabbedRow(2, "Plot B  ", "\t   0.0001\t  -0.2500\t   1.0000\t   0.0000") +
                     // Values wider than their fields are written whole, past column 80.
                     tabbedRow(3, "Plot C  ", "\t474744.2000\t-100000.0000\t   0.5000\t1000000000000.0000") +
                     "\n        \tCentroid \t   0.0000\t   0.0000\t   0.0000\t   0.0000\n";
  DataTable t = readBoth(text);
  ASSERT_TRUE(t.info.ok) << t.info.message;
  EXPECT_EQ(t.sampleNumbers, (std::vector<int>{1, 2, 3}));
  EXPECT_FLOAT_EQ(t.value(0, 0), -1.2345f);
  EXPECT_FLOAT_EQ(t.value(0, 3), 12.0001f);
  EXPECT_FLOAT_EQ(t.value(1, 1), -0.25f);
  EXPECT_EQ(t.info.sampleLabels[1].text(), "Plot B  ");
  EXPECT_FLOAT_EQ(t.value(2, 0), 474744.2f);
  EXPECT_FLOAT_EQ(t.value(2, 1), -100000.0f);
  EXPECT_FLOAT_EQ(t.value(2, 2), 0.5f);
  EXPECT_FLOAT_EQ(t.value(2, 3), 1e12f);
  // The separator is the site's own: blanks, as the initialization file may set them.
  std::string blanks = text;
  for (std::size_t at = blanks.find("\n    1"); at < blanks.size(); ++at)
    if (blanks[at] == '\t') blanks[at] = ' ';
  DataTable b = readBoth(blanks);
  ASSERT_TRUE(b.info.ok) << b.info.message;
  EXPECT_EQ(b.values, t.values);
}

TEST(SolutionFile, TheOriginRowEndingTheSampleScoresIsNoSample) {
  const std::string a = tabbedRow(1, "Plot A  ", "\t   1.0000\t   1.0000\t   1.0000\t   1.0000");
  const std::string b = tabbedRow(2, "Plot B  ", "\t   2.0000\t   2.0000\t   2.0000\t   2.0000");
  const std::string origin = tabbedRow(3, "ORIGIN  ", "\t  -0.5000\t   0.2500\t   0.0000\t   0.0000");
  DataTable last = readBoth(kTabbedHead + a + b + origin + "  \n");
  ASSERT_TRUE(last.info.ok) << last.info.message;
  EXPECT_EQ(last.sampleNumbers, (std::vector<int>{1, 2}));
  EXPECT_EQ(last.info.highestSample, 2);
  EXPECT_EQ(last.info.sampleLabels.size(), 2u);
  // A sample that happens to be called ORIGIN, followed by further samples, is read.
  const std::string c = tabbedRow(4, "Plot D  ", "\t   4.0000\t   4.0000\t   4.0000\t   4.0000");
  DataTable inside = readBoth(kTabbedHead + a + b + origin + c);
  ASSERT_TRUE(inside.info.ok) << inside.info.message;
  EXPECT_EQ(inside.sampleNumbers, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(inside.value(2, 0), -0.5f);
  EXPECT_EQ(inside.info.sampleLabels[2].text(), "ORIGIN  ");
}

TEST(SolutionFile, RowsEndOrFail) {
  const std::string a = tabbedRow(2, "Plot A  ", "\t   1.0000\t   1.0000\t   1.0000\t   1.0000");
  // A falling number ends the scores; an equal one fails.
  DataTable falling = readBoth(kTabbedHead + a + tabbedRow(1, "Plot B  ", "\t   1.0\t   1.0\t   1.0\t   1.0"));
  ASSERT_TRUE(falling.info.ok);
  EXPECT_EQ(falling.sampleNumbers, (std::vector<int>{2}));
  DataTable equal = readBoth(kTabbedHead + a + a);
  EXPECT_FALSE(equal.info.ok);
  EXPECT_EQ(equal.info.message, "Non-sequential or equal sample numbers at samples with numbers 2 and 2");
  // A file that ends before its sample scores, or inside the lines after their title.
  for (const std::string& cut : {kTabbedHead.substr(0, kTabbedHead.find(" Samp:")), kTabbedHead.substr(0, 250)}) {
    DataTable t = readBoth(cut);
    EXPECT_FALSE(t.info.ok);
    EXPECT_EQ(t.info.message, "Solution file ends before its sample scores");
  }
}

// A file written under a field separator that numbers hold (an earlier engine took any) is
// refused rather than read as the pieces the separator splits its scores into.
TEST(SolutionFile, ASeparatorThatNumbersHoldIsRefused) {
  for (const char separator : std::string(".-E1")) {
    const std::string s(1, separator);
    const std::string row = "    1" + s + "  Plot A   " + s + "  -1.2439" + s + "   5.0E-3" + s + "   0.1000" + s +
                            "   1.0000" + s + "     1.00" + s + "     0.00\n";
    DataTable t = readBoth(kTabbedHead + row);
    EXPECT_FALSE(t.info.ok) << separator;
    EXPECT_EQ(t.info.message, "Scores of sample 1: The values are parted by '" + s +
                                  "', which a number may hold: they cannot be told apart. Run the analysis again with "
                                  "another field separator");
  }
}

}  // namespace
}  // namespace datafile

namespace datafile {
namespace {

// SOL files that earlier versions of the engine wrote (a CA of earlier/names.dta by
// earlier/names.con, in the tabbed layout and, under an initialization file of SOL layout 0, the
// compact one), with names in Devanagari, Bengali, Thai (with SARA AM), Lao, decomposed Latin,
// Hangul letters and flags: 1ff8a598 put a label's blank before the character holding its 4th
// byte, a1ff8e96 before the letter with the marks it knew.
const char* const kEarlierSolFiles[] = {"names-1ff8a598.sol", "names-compact-1ff8a598.sol", "names-a1ff8e96.sol",
                                        "names-compact-a1ff8e96.sol"};

std::string earlierFile(const std::string& name) { return std::string(GRADIX_EARLIER_FILES_DIR) + "/" + name; }

// The species rows' 9 label columns (from byte 7) of the file's first section.
std::vector<std::string> speciesLabelColumns(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> columns;
  bool inSpecies = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(" Spec:", 0) == 0) inSpecies = true;
    else if (inSpecies && line.empty() && !columns.empty()) break;
    else if (inSpecies && line.size() > 16 && std::atoi(line.substr(0, 6).c_str()) == static_cast<int>(columns.size()) + 1)
      columns.push_back(line.substr(7, 9));
  }
  return columns;
}

// Every earlier SOL file reads back with the labels its data file gave: the species' labels
// apart in halves, and the sample scores read as data with their samples' labels.
TEST(SolutionFile, EarlierVersionsFilesReadBackWithTheirLabels) {
  const DataTable names = readDataTable(earlierFile("names.dta"));
  ASSERT_TRUE(names.info.ok) << names.info.message;
  for (const char* file : kEarlierSolFiles) {
    const std::vector<std::string> columns = speciesLabelColumns(earlierFile(file));
    ASSERT_EQ(columns.size(), names.info.variableLabels.size()) << file;
    for (std::size_t k = 0; k < columns.size(); ++k)
      EXPECT_EQ(Label::fromHalvesApart(columns[k]), names.info.variableLabels[k]) << file << ": " << columns[k];
    const DataTable sol = readDataTable(earlierFile(file));
    ASSERT_TRUE(sol.info.ok) << file << ": " << sol.info.message;
    EXPECT_EQ(sol.info.sampleLabels, names.info.sampleLabels) << file;
  }
}

}  // namespace
}  // namespace datafile
