/*
 * Checks how a CON file, the list of answers once given to the engine, is read into a ConInfo, and
 * how that object then serves scaling, model formulas and storage. Most tests build a CON text,
 * write it beside small data files in a fresh folder, read it there, and compare the resulting
 * fields or the recorded messages. Answers are taken by position, so adding or dropping one line
 * shifts the meaning of those after it and the line numbers the tests expect. CON files number
 * items from 1, while the lists in ConInfo hold them from 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "dialogue/AnswerNumbers.h"
#include "dialogue/ResultCodes.h"
#include "project/archive/Archive.h"
#include "project/imports/ConInfo.h"
#include "project/testing/TempFiles.h"
#include "project/tests/RecordingMessages.h"

using namespace grapher;
namespace fs = std::filesystem;

namespace {

// A full-format data file of `variables` variables over the sample numbers given.
std::string FullFormatFile(int variables, const std::vector<int>& samples) {
  // The format line must agree with the cells below: for 4 variables it is (I5,4F5.1), a sample
  // number 5 wide and then four values 5 wide with one decimal.
  std::string text = "generated\n(I5," + std::to_string(variables) + "F5.1)\n" + std::to_string(variables) + "\n";
  auto row = [&](int number, double base) {
    char cell[16];
    std::snprintf(cell, sizeof cell, "%5d", number);
    text += cell;
    for (int v = 0; v < variables; ++v) {
      // Values are the sample number plus the variable's position from 0, so sample 2 has 4.0 for
      // its third variable.
      std::snprintf(cell, sizeof cell, "%5.1f", number ? base + v : 0.0);
      text += cell;
    }
    text += "\n";
  };
  for (int s : samples) row(s, s);
  // A row with sample number 0 ends the data; the labels follow it.
  row(0, 0);
  for (int v = 1; v <= variables; ++v) {
    char label[16];
    // Labels are 8 characters wide, a letter and a number padded to 7, ten to a line, with a line
    // break after the last even when its line is not full.
    std::snprintf(label, sizeof label, "V%-7d", v);
    text += label;
    if (v % 10 == 0 || v == variables) text += "\n";
  }
  // Labels run from 1 to the highest sample number, including numbers without a row. The list of
  // samples must therefore be non-empty and have its highest number last.
  for (int s = 1; s <= samples.back(); ++s) {
    char label[16];
    std::snprintf(label, sizeof label, "S%-7d", s);
    text += label;
    if (s % 10 == 0 || s == samples.back()) text += "\n";
  }
  return text;
}

// One file answer of a CON file. The text from the equals sign on is a comment, and the name "S"
// says that there is no such file.
std::string Name(const std::string& name) { return " " + name + "     = file name\n"; }

// A CON file in the engine's long dialogue: opening lines, the data files, the SOL file.
std::string LongOpening(const std::string& cov, const std::string& env) {
  return "     2 = first line\n     1 = long dialogue?\n  0 = changing maximum sizes?\n" + Name("spe.dta") +
         Name(cov.empty() ? "S" : cov) + Name(env.empty() ? "S" : env) + Name("run.out") + Name("run.sol");
}

// A folder of its own for one reading: species (4 variables), environmental variables (10) and
// covariables (2), over the same three samples. The solution file has to exist for an import to
// get past the file names, but the print file run.out is not created.
struct ConFolder {
  ConFolder() : folder(testfiles::FreshFolder()) {
    testfiles::Write(folder / "spe.dta", FullFormatFile(4, {1, 2, 3}));
    testfiles::Write(folder / "env.dta", FullFormatFile(10, {1, 2, 3}));
    testfiles::Write(folder / "cov.dta", FullFormatFile(2, {1, 2, 3}));
    testfiles::Write(folder / "run.sol", "solution\n");
  }
  // Writes the text as a.con beside the data files, whose names in the CON text carry no folder.
  // Messages collect in the recorder, so a test that counts them uses a new ConFolder for each
  // reading.
  bool Read(const std::string& text) {
    testfiles::Write(folder / "a.con", text);
    return info.ReadConFile((folder / "a.con").string(), messages);
  }
  fs::path folder;
  ConInfo info;
  RecordingMessages messages;
};

}  // namespace

TEST(ConInfo, FirstLineOneIsRefused) {
  ConFolder c;
  EXPECT_FALSE(c.Read("     1 = first line\n"));
  ASSERT_EQ(c.messages.shown.size(), 1u);
  EXPECT_NE(c.messages.Texts().find("Line 1 in file " + (c.folder / "a.con").string() + "\r\nInvalid first line"), std::string::npos);
  EXPECT_EQ(c.messages.shown[0].helpId, 531);
}

// A refused answer is told as the box names it: the title, the line and the file, the reason.
TEST(ConInfo, RefusedAnswersNameTheirLineAndReason) {
  const std::string files = Name("spe.dta") + Name("S") + Name("S");
  const std::string shortOpening = "     2 = first line\n     0 = short dialogue\n" + files;
  const std::string longCa = LongOpening("", "") + "  4 = CA\n  2 = scaling\n  0 = diagnostics\n  0 = omitted\n"
                             "  0 = transformation\n";
  // A CCA of the ten environmental variables with an unattended selection, tested or not,
  // whose steps begin at line 22 (24 with the test's design).
  const auto selection = [](bool tested) {
    return LongOpening("", "env.dta") + "  5 = CCA\n  1 = selection\n  2\n  0\n  0 = omitted\n  0 = none deleted\n"
           "  0 0\n  0\n  1.0\n  1.0\n  0\n  1 = correlations\n" +
           (tested ? "  1 = tests\n  1 = unrestricted\n  23239 945\n" : "  0 = no tests\n");
  };
  const struct {
    std::string con;
    const char* title;
    int line;
    std::string reason;
  } cases[] = {
      {shortOpening + Name("run.out") + Name("run.sol") + "  1x = analysis\n", "Error reading value", 8,
       "does not contain valid value for analysis type"},
      // (the engine reads the model codes of analysis 10 first)
      {shortOpening + Name("run.out") + Name("run.sol") + "  10 = analysis\n  1 0 0 0\n", "Error reading value", 8,
       "Value for analysis type is out of range (1 to 9)"},
      {shortOpening + Name("S") + Name("run.sol"), "Error reading file name", 6,
       "does not contain valid name for print file"},
      {longCa + "  0,5 = species weight\n", "Error reading value", 14, engine::decimalCommaRefusal("0,5")},
      {longCa + "  1.0\n  1.0\n  0 = downweighting\n  2 x = output\n", "Error reading value", 17,
       "\"x\" is no valid code for ordination output (0 to " + std::to_string(engine::kMostResultCode) + ")"},
      {LongOpening("cov.dta", "env.dta") +
           "  5 = CCA\n  0\n  2\n  0\n  0 = omitted\n  1 = select\n  1\n  2\n  0\n  0 0\n  0\n  0 0\n  0\n  1.0\n"
           "  1.0\n  0\n  1 = correlations\n  2 2\n  1 = more\n  3 = test\n  3 = within blocks\n  2 = block\n  0\n",
       "Error parsing CON file", 30,
       "Variables defining blocks must be the first covariables: covariable 2 follows covariables that define no "
       "blocks"},
      {LongOpening("", "") + "  5 = CCA\n", "Error parsing CON file", 9,
       "Analysis 5 relates the species to environmental variables, but no file of them is given"},
      // Two split-plots per whole plot in a block of the three samples.
      {LongOpening("", "env.dta") +
           "  5 = CCA\n  0\n  2\n  0\n  0 = omitted\n  0 = env\n  0 0\n  0\n  1.0\n  1.0\n  0\n  1 = correlations\n"
           "  2 2\n  1 = more\n  3 = test\n  2 = restricted\n  3 = split-plot\n  2 = split-plots\n",
       "Error reading value", 26,
       "Number of split-plots not multiple of number of plots in this block: 2 split-plots per whole plot do not "
       "divide the 3 plots of the block"},
      // A blank step accepts the best: the end of the steps and the analysis follow it.
      {selection(false) + "\n  0 = end\n  1 = correlations\n  2 x = output\n", "Error reading value", 25,
       "\"x\" is no valid code for ordination output (0 to " + std::to_string(engine::kMostResultCode) + ")"},
      {selection(false) + "  ,,,,,,, = accept the best\n", "Error parsing CON file", 23,
       "The file ends where an answer is expected"},
      {selection(true) + "  -999 = test best\n  99\n  -11 = test\n", "Error parsing CON file", 26,
       "Incorrect variable # in forward selection: variable 11 is no candidate of the selection"},
  };
  for (const auto& c : cases) {
    ConFolder f;
    EXPECT_FALSE(f.Read(c.con)) << c.con;
    const std::string place = "Line " + std::to_string(c.line) + " in file " + (f.folder / "a.con").string();
    // The whole text is compared, so a second message, even a correct one, would fail the case.
    EXPECT_EQ(f.messages.Texts(), std::string(c.title) + "\r\n" + place + "\r\n" + c.reason + "\n") << c.con;
  }
}

// CR LF line ends read as LF ones, and a blank file answer stays blank whatever its comment.
TEST(ConInfo, CrLfLinesAndBlankFileAnswers) {
  ConFolder f;
  // The fourth line has a comment but no name. It has to count as an answer of no file; taking the
  // comment as a name would set fileGiven for the covariables.
  const std::string con = "     2 = first line\r\n     0 = short dialogue\r\n spe.dta  = species\r\n"
                          "                  = file with covariables\r\n S = environment\r\n run.out = print\r\n"
                          " run.sol = solution\r\n  4 = CA\r\n  0\r\n  0\r\n  2 2\r\n";
  ASSERT_TRUE(f.Read(con)) << f.messages.Texts();
  EXPECT_EQ(f.info.fileNames[0], "spe.dta");
  EXPECT_FALSE(f.info.fileGiven[1]);
  EXPECT_FALSE(f.info.fileGiven[2]);
  EXPECT_EQ(f.info.analysisType, 4);
}

TEST(ConInfo, ScalingAnswersGiveScalingCodes) {
  // Linear types 1 to 3 give codes 0 to 5 and the others 6 to 11. Within each six, answers 1, 2, 3
  // come first and -1, -2, -3 after them: type 9 with answer -3 gives 6 + 3 + 2 = 11, and type 5
  // with answer 2 gives 6 + 1 = 7.
  const struct {
    int type;
    int answer;
    int code;
  } cases[] = {{1, 1, 0}, {1, 2, 1}, {2, 3, 2}, {3, -1, 3}, {1, -2, 4}, {1, -3, 5},
               {4, 1, 6}, {5, 2, 7}, {6, 3, 8}, {4, -1, 9}, {4, -2, 10}, {9, -3, 11}};
  for (const auto& c : cases) {
    ConFolder f;
    // A canonical analysis needs its environmental variables.
    const bool canonical = c.type % 3 != 1;
    // The remainder of the type by 3 decides which questions are asked: 1 needs no environmental
    // variables, 2 and 0 do, and 0 also asks for the number of canonical axes. The lines below are
    // added under the same conditions, since a line too many would be read as the answer to the
    // next question.
    std::string con = LongOpening("", canonical ? "env.dta" : "") + "  " + std::to_string(c.type) + " = analysis\n";
    if (c.type % 3 == 0) con += "  2 = canonical axes\n";
    if (canonical && c.type < 7) con += "  0 = forward selection\n";
    if (c.type >= 7) con += "  2 = detrending by polynomials\n";
    con += "  " + std::to_string(c.answer) + " = scaling\n  3 = diagnostics\n  0 = samples omitted\n";
    if (canonical) con += "  0 = environmental variables\n  0 0 = products\n";
    con += "  0 = transformation\n  1.0 = species weights\n  1.0 = sample weights\n";
    // Linear types have two standardization questions at the place where the other types have the
    // single one about downweighting.
    con += c.type <= 3 ? "  0 = species standardization\n  0 = samples standardization\n" : "  0 = downweighting\n";
    if (canonical) con += "  1 = correlations\n";
    con += "  2 2 = output\n";
    ASSERT_TRUE(f.Read(con)) << c.type << " " << c.answer << "\n" << f.messages.Texts();
    EXPECT_EQ(f.info.scalingCode, c.code) << c.type << " " << c.answer;
  }
}

TEST(ConInfo, ShortDialogueDefaults) {
  // The short dialogue does not ask for scaling. Types 5 and 1 get the code of answer 2 (7 and 1),
  // and type 7 that of answer -1 (9), together with detrending 1.
  const struct {
    int type;
    int code;
    int detrending;
  } cases[] = {{5, 7, 0}, {7, 9, 1}, {1, 1, 0}};
  for (const auto& c : cases) {
    ConFolder f;
    const std::string con = "     2 = first line\n     0 = long dialogue?\n" + Name("spe.dta") + Name("S") +
                            Name(c.type == 5 ? "env.dta" : "S") + Name("run.out") + Name("run.sol") + "  " +
                            std::to_string(c.type) + "  = analysis number\n     0 = omitted\n" +
                            (c.type == 5 ? "  0 = select/delete of environmental variables\n" : "") +
                            "   0 = transformation\n  2  2 = output\n";
    ASSERT_TRUE(f.Read(con)) << f.messages.Texts();
    EXPECT_EQ(f.info.scalingCode, c.code);
    EXPECT_EQ(f.info.detrending, c.detrending);
    // The engine's own: centred by species, nothing by samples, no downweighting.
    EXPECT_EQ(f.info.speciesStandardization, 1);
    EXPECT_EQ(f.info.samplesStandardization, 0);
    EXPECT_FALSE(f.info.downweighting);
  }
}

TEST(ConInfo, TheRunsScalingReplacesTheConAnswer) {
  // The start value 8 shows whether the code was replaced. Scalings 0, 4 and -4 are outside 1 to 3
  // and -1 to -3, so they leave it at 8.
  const struct {
    int type;
    int scaling;
    int code;
  } cases[] = {{5, 2, 7}, {5, 1, 6}, {7, -1, 9}, {1, -2, 4}, {2, 3, 2}, {5, 0, 8}, {5, 4, 8}, {1, -4, 8}};
  for (const auto& c : cases) {
    ConInfo info;
    info.analysisType = c.type;
    info.scalingCode = 8;
    info.TakeRunScaling(c.scaling);
    EXPECT_EQ(info.scalingCode, c.code) << c.type << " " << c.scaling;
  }
}

// The selected variables leave the others deleted; a number beyond the file's 10 variables is
// refused at its line, as the engine refuses it.
TEST(ConInfo, SelectedEnvironmentalVariablesBecomeTheirComplement) {
  const auto con = [](const std::string& selected) {
    return LongOpening("", "env.dta") +
           "  2 = analysis\n  0 = forward selection\n  1 = scaling\n  3 = diagnostics\n  0 = omitted\n  1 = select\n" +
           selected + "  0\n  0 0 = products\n  0 = transformation\n  1.0\n  1.0\n  0\n  0\n  4 = correlations\n"
           "  2 2 = output\n";
  };
  ConFolder beyond;
  EXPECT_FALSE(beyond.Read(con("  2\n  5\n  12\n")));
  ASSERT_EQ(beyond.messages.shown.size(), 1u);
  EXPECT_EQ(beyond.messages.shown[0].text, "Error reading value\r\nLine 17 in file " +
                                               (beyond.folder / "a.con").string() +
                                               "\r\nValue for Index value is out of range (1 to 10)");

  ConFolder f;
  ASSERT_TRUE(f.Read(con("  2\n  5\n"))) << f.messages.Texts();
  EXPECT_TRUE(f.messages.shown.empty()) << f.messages.Texts();
  // Variables 2 and 5 are items 1 and 4, the two numbers absent from this list of ten.
  EXPECT_EQ(f.info.deletions[1].Items(), (std::vector<int>{0, 2, 3, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(f.info.filePresent[1]);
  EXPECT_EQ(f.info.variableCounts[1], 10);
  EXPECT_EQ(f.info.sampleCounts[1], 3);
  EXPECT_EQ(f.info.fileKinds[1], 2);
}

// A block covariable that the engine does not keep is passed over, as the engine passes over it.
TEST(ConInfo, BlockCovariablesNotKeptAreWarnedOf) {
  ConFolder f;
  ASSERT_TRUE(f.Read(LongOpening("cov.dta", "env.dta") +
                     "  5 = CCA\n  0\n  2\n  0\n  0 = omitted\n  1 = select\n  2\n  0\n  0 0\n  0\n  0 0\n  0\n"
                     "  1.0\n  1.0\n  0\n  1 = correlations\n  2 2\n  1 = more\n  3 = test\n  3 = within blocks\n"
                     "  1\n  2\n  0\n  1 1\n  99\n"))
      << f.messages.Texts();
  EXPECT_EQ(f.messages.Texts(), "Warning\r\nLine 29 in file " + (f.folder / "a.con").string() +
                                    ":\r\nCovariable 1 is not in the covariable data: it defines no blocks\n");
  // Covariable 2, kept as item 1, is the one block variable left.
  EXPECT_EQ(f.info.conditioningCovariables.Items(), std::vector<int>{1});
}

// Only the seeds "1 1" ask for the leverage-corrected test; blank seeds keep the generator's own.
TEST(ConInfo, OnlySeedsOfOneAndOneAskForTheLeverageCorrection) {
  const struct {
    const char* seeds;
    bool leverage;
  } cases[] = {{"  1 1\n", true}, {"\n", false}, {"  1\n", false}, {"  1 2\n", false}, {"  23239 945\n", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seeds);
    ConFolder f;
    ASSERT_TRUE(f.Read(LongOpening("", "env.dta") +
                       "  5 = CCA\n  0\n  2\n  0\n  0 = omitted\n  0 = none deleted\n  0 0\n  0\n  1.0\n  1.0\n  0\n"
                       "  1 = correlations\n  2 2\n  1 = more\n  3 = test\n  1 = unrestricted\n" +
                       c.seeds + "  99\n"))
        << f.messages.Texts();
    EXPECT_TRUE(f.info.permutationTest);
    // Forward selection was answered with 0, so the test belongs to the analysis itself.
    EXPECT_TRUE(f.info.RanGlobalTest());
    EXPECT_EQ(f.info.leverageSeeds, c.leverage);
  }
}

TEST(ConInfo, WeightsTransformationsAndPermutations) {
  ConFolder f;
  // Sample 2 omitted, 40 samples make 10 whole plots of 4 split plots, in a grid of 5 rows.
  std::vector<int> samples(41);
  // Numbers the samples 1 to 41. Without sample 2 there are 40, which the 4 split-plots divide
  // into 10 whole plots, and the 5 rows divide those.
  std::iota(samples.begin(), samples.end(), 1);
  // 9 species, the highest the weights name.
  testfiles::Write(f.folder / "spe.dta", FullFormatFile(9, samples));
  // Each weight is followed by its items and a 0, and the list of weights ends at a weight of 1.
  // Species 4 gets 0.0, species 7 gets 0.01 and species 9 gets 0.0101; samples 2 and 3 get 0.5 and
  // 1.0001. After the output line a further analysis reads new variables from a fourth data file.
  const std::string con =
      LongOpening("cov.dta", "env.dta") +
      "  5 = analysis\n  3 = interactive forward selection\n  2 = scaling\n  3\n"
      "  2\n  0 = omitted\n  0 = covariables\n  0 0\n  0 = env\n  1 2\n  0 0\n"
      "  3 = piecewise\n  0.00 0.00 = couplet\n  5.00 1.00 = couplet\n  -1.00 0.00 = end\n"
      "  0.0 = species weight\n  4\n  0\n  0.01\n  7\n  0\n  0.0101\n  9\n  0\n  1.0\n"
      // 1.0001 is a weight to the engine; 1.00009 ends its list.
      "  0.5\n  2\n  0\n  1.0001\n  3\n  0\n  1.00009\n  1 = downweighting\n"
      "  1 = output of correlations\n  1 = MCPT\n  2 = restricted\n  3 = split-plot\n  4 = split-plots\n  1 0 = take skip\n"
      "  2 = whole-plot exchangeability\n  5 = whole-plot rows\n  1 = split-plot exchangeability\n  1 1 = seeds\n"
      "  4 = correlations\n  2 2 = output\n  2 = new variables\n" + Name("env.dta") + "  -1 = delete\n  3\n  0\n  0 0\n"
      "  1 = correlations\n  2 2 2 = output\n  0 = no more analyses\n";
  ASSERT_TRUE(f.Read(con)) << f.messages.Texts();
  EXPECT_TRUE(f.messages.shown.empty()) << f.messages.Texts();
  EXPECT_EQ(f.info.transformation, 3);
  // A species weight of 0 deletes the species: number 4 is item 3. Slot 0 holds species here, not
  // the omitted samples.
  EXPECT_EQ(f.info.deletions[0].Items(), std::vector<int>{3});
  // Weight 0.01 puts species 7 on the low-weight list instead of among the weights. The slightly
  // larger 0.0101 of species 9 is kept as an ordinary weight, hence the count of 1.
  EXPECT_EQ(f.info.lowWeightSpecies.Items(), std::vector<int>{6});
  EXPECT_EQ(f.info.speciesWeights.GetCount(), 1);
  EXPECT_EQ(f.info.sampleWeights.GetAt(0), (WeightList::Pair{1, 0.5f}));
  ASSERT_EQ(f.info.sampleWeights.GetCount(), 2);
  EXPECT_EQ(f.info.sampleWeights.GetAt(1), (WeightList::Pair{2, 1.0001f}));
  EXPECT_EQ(f.info.envInteractions.GetAt(0), (InteractionList::Pair{0, 1}));
  EXPECT_TRUE(f.info.forwardSelection);
  // Answer 3 is the interactive selection: forward selection is on, but not automatic.
  EXPECT_FALSE(f.info.automaticSelection);
  EXPECT_TRUE(f.info.permutationTest);
  // The tests were the selection's: no test of the analysis ran.
  EXPECT_FALSE(f.info.RanGlobalTest());
  EXPECT_EQ(f.info.permutationRestriction, 3);
  EXPECT_EQ(f.info.gridRows, std::vector<int>{5});
  EXPECT_EQ(f.info.take, std::vector<int>{1});
  EXPECT_TRUE(f.info.leverageSeeds);
  EXPECT_TRUE(f.info.fileGiven[3]);
  // Slot 3 belongs to the new variables of the second analysis; its deleted variable 3 is item 2.
  EXPECT_EQ(f.info.deletions[3].Items(), std::vector<int>{2});
  EXPECT_TRUE(f.info.downweighting);
}

// An entry given again in a list is warned of, naming the line that repeats it; the list keeps
// it once, where it was given last, and the import goes on.
TEST(ConInfo, RepeatedListEntriesAreWarnedOfAndKeptOnce) {
  ConFolder f;
  const std::string con = LongOpening("cov.dta", "") +
                          "  4 = CA\n  2 = scaling\n  0 = diagnostics\n  0 = omitted\n"
                          "  -1 = delete covariables\n  2\n  1\n  2\n  0\n  1 2 = product\n  1 2\n  0 0\n"
                          "  0 = transformation\n  0.5 = species weight\n  2\n  0\n  0.2\n  1\n  -3\n  0\n  1.0\n"
                          "  1.0 = sample weight\n  0 = downweighting\n  2 2 = output\n";
  ASSERT_TRUE(f.Read(con)) << f.messages.Texts();
  const auto warning = [&f](int line, const std::string& text) {
    return "Warning\r\nLine " + std::to_string(line) + " in file " + (f.folder / "a.con").string() + ":\r\n" + text;
  };
  const std::vector<std::string> warnings{warning(16, "Duplicated index specification (value 2)"),
                                          warning(19, "Duplicated interaction specification (1 2)"),
                                          warning(27, "Repeated specification of weight for item 2")};
  ASSERT_EQ(f.messages.shown.size(), warnings.size()) << f.messages.Texts();
  for (std::size_t k = 0; k < warnings.size(); ++k) {
    // Order matters as well as text: warnings come in the order in which the lines are read.
    EXPECT_EQ(f.messages.shown[k].text, warnings[k]);
    EXPECT_EQ(f.messages.shown[k].icon, UserMessages::Icon::Information);
    EXPECT_EQ(f.messages.shown[k].helpId, 531);
  }
  // Covariables 2, 1, 2 were given; the list holds two items, in ascending order.
  EXPECT_EQ(f.info.deletions[2].Items(), (std::vector<int>{0, 1}));
  ASSERT_EQ(f.info.covariableInteractions.GetCount(), 1);
  EXPECT_EQ(f.info.covariableInteractions.GetAt(0), (InteractionList::Pair{0, 1}));
  // The range covers three species. Species 2 first had 0.5 and ends with 0.2, the weight given
  // last.
  ASSERT_EQ(f.info.speciesWeights.GetCount(), 3);
  EXPECT_EQ(f.info.speciesWeights.GetAt(1), (WeightList::Pair{1, 0.2f}));
}

TEST(ConInfo, MissingLogConstantsAndFilesAreReported) {
  ConFolder f;
  // The logarithmic transformation needs two constants on its line, and one alone stops the
  // import.
  EXPECT_FALSE(f.Read(LongOpening("", "") + "  4\n  1\n  3\n  0\n  1 = log\n  1.0 = only A\n"));
  ASSERT_EQ(f.messages.shown.size(), 1u);
  EXPECT_EQ(f.messages.shown[0].helpId, 531);
  EXPECT_NE(f.messages.shown[0].text.find("constants A and B"), std::string::npos);

  ConFolder noSol;
  // The solution file is looked for while the CON file is read; its absence is told by file name,
  // without a line number.
  fs::remove(noSol.folder / "run.sol");
  EXPECT_FALSE(noSol.Read(LongOpening("", "") + "  4\n"));
  EXPECT_EQ(noSol.messages.shown.at(0).text, "Error parsing CON file\r\nCannot find SOL file:\r\nrun.sol");

  ConFolder noSpecies;
  // "S" is a valid answer for the optional files but counts as an empty name for the species.
  EXPECT_FALSE(noSpecies.Read("  2\n  0\n" + Name("S")));
  EXPECT_EQ(noSpecies.messages.shown.at(0).text, "Error parsing CON file\r\nSpecies file name is empty!");
}

TEST(ConInfo, ModelTermsAndScalingFactors) {
  ConInfo info;
  // The product of items 0 and 1, pH and Ca. The covariables also have to be marked as given and
  // present before the formula gets its conditioning part.
  info.envInteractions.Add({0, 1});
  info.fileGiven[2] = info.filePresent[2] = true;
  EXPECT_EQ(info.BuildModelTerms({"pH", "Ca"}, true, {"Year"}), "(pH+Ca+pH:Ca) | (Year)");
  // Where each name stands, so that the formula can be shown with each name apart.
  std::vector<platform::TextSpan> names;
  // Spans are positions in the returned string. A name is listed again where it occurs in a
  // product, so pH and Ca come twice, and the operators and brackets are outside the spans.
  const std::string terms = info.BuildModelTerms({"pH", "Ca"}, true, {"Year"}, nullptr, &names);
  std::vector<std::string> named;
  for (const platform::TextSpan& name : names) named.push_back(terms.substr(name.from, name.length));
  EXPECT_EQ(named, (std::vector<std::string>{"pH", "Ca", "pH", "Ca", "Year"}));
  // Deleting Ca removes its own term but not its product with pH. Item 7 has no name among the two
  // given, so it is shown by its number from 1, as Var8.
  info.deletions[1].Add(1);
  info.envInteractions.Add({0, 7});
  EXPECT_EQ(info.BuildModelTerms({"pH", "Ca"}, true, {}), "(pH+pH:Ca+pH:Var8)");
  // With the flag false neither products nor deletions count: Ca is back although it is deleted.
  EXPECT_EQ(info.BuildModelTerms({"pH", "Ca"}, false, {}), "(pH+Ca)");
  // The run kept variables 1 and 3 (not 2) and the first product, numbered after the file's.
  const std::vector<int> kept{1, 3, 4};
  EXPECT_EQ(info.BuildModelTerms({"pH", "Ca", "Mg"}, true, {}, &kept), "(pH+Mg+pH:Ca)");
  const std::vector<int> keptNoProduct{1, 3};
  EXPECT_EQ(info.BuildModelTerms({"pH", "Ca", "Mg"}, true, {}, &keptNoProduct), "(pH+Mg)");
  // Forty names of 8 letters would need over 350 characters. A formula that is too long is cut
  // after a whole term and closed with dots and the bracket.
  std::vector<std::string> many(40, "Variable");
  const std::string cut = info.BuildModelTerms(many, false, {});
  EXPECT_EQ(cut.substr(cut.size() - 5), "+...)");

  // Axes are passed as positions in this list: 0 and 1 have eigenvalues 0.4 and 0.09, and 2 has
  // one too small to use.
  const std::vector<float> eigen{0.4f, 0.09f, 0.00005f, 0.2f};
  float a = 0, b = 0;
  info.analysisType = 5;
  // The codes of answers 3 and -3, linear or not, share the scaling between species and samples:
  // each axis gets the fourth root of its eigenvalue, whereas code 6 gives the species the square
  // root.
  for (int code : {2, 5, 8, 11}) {
    info.scalingCode = code;
    ASSERT_TRUE(info.GetScalingFactors(true, 0, 1, eigen, a, b));
    EXPECT_FLOAT_EQ(a, std::pow(0.4f, 0.25f));
    EXPECT_FLOAT_EQ(b, std::pow(0.09f, 0.25f));
  }
  info.scalingCode = 6;  // favours samples: species scores convert, sample scores not
  ASSERT_TRUE(info.GetScalingFactors(true, 0, 1, eigen, a, b));
  EXPECT_FLOAT_EQ(a, std::sqrt(0.4f));
  EXPECT_FALSE(info.GetScalingFactors(false, 0, 1, eigen, a, b));
  // Code 7 turns the roles round, so the species scores need no conversion.
  info.scalingCode = 7;
  EXPECT_FALSE(info.GetScalingFactors(true, 0, 1, eigen, a, b));
  EXPECT_FALSE(info.GetScalingFactors(false, 0, 2, eigen, a, b));  // an eigenvalue below 0.0001
  info.analysisType = 7;
  // With detrending no factors are given, although the eigenvalues of axes 0 and 1 are large
  // enough.
  info.detrending = 1;
  EXPECT_FALSE(info.GetScalingFactors(false, 0, 1, eigen, a, b));
}

TEST(ConInfo, StoredFormRoundTripsAndChecksSizes) {
  ConFolder f;
  f.info.fileNames[0] = "spe.dta";
  f.info.speciesWeights.Add({2, 0.5f});
  f.info.gridRows = {3, 3};
  f.info.permutationFile = "perm.txt";
  Archive out;
  f.info.Serialize(out);
  ConInfo loaded;
  Archive in(out.Bytes());
  loaded.Serialize(in);
  EXPECT_TRUE(in.AtEnd());
  // Storing the loaded object again and comparing bytes covers the fields that are not checked one
  // by one.
  Archive again;
  loaded.Serialize(again);
  EXPECT_EQ(again.Bytes(), out.Bytes());

  std::vector<std::uint8_t> threeSlots = out.Bytes();
  threeSlots[0] = 3;  // the file-given count
  // Removes one 4-byte entry to match the lowered count, so the data stay consistent in length and
  // the refusal comes from the count itself.
  threeSlots.erase(threeSlots.begin() + 4, threeSlots.begin() + 8);
  ConInfo kept;
  kept.analysisType = 2;
  Archive bad(threeSlots);
  EXPECT_THROW(kept.Serialize(bad), ArchiveError);
  // A failed load leaves the object as it was, including the type set before it.
  EXPECT_EQ(kept.analysisType, 2);
}

// An initialization file beside the CON file answers its blank and unasked lines, as it does
// for the engine run there: here downweighting, left blank in a long dialogue and unasked in a
// short one.
TEST(ConInfo, BlankAndUnaskedAnswersTakeTheInitializationFilesValues) {
  const std::string ini = "*GRADIX\n1\n \t\n  \n  \n0\n25\n2\n2\n2\n10\n0\n0\n1\n1\n0\n1\n0\n3\n4\n1\n0\n0\n1\n7\n"
                          " ANSWER.CON\n SPECIES.DTA\n \n \n GRADIX.OUT\n GRADIX.SOL\n SPEC_ENV.TAB\n2 2 2 2 2 2 2 2\n"
                          "*ENDGRADIX\n";
  // The empty line after the sample weight is the answer about downweighting.
  const std::string longDialogue =
      LongOpening("", "") + "  4 = CA\n  2 = scaling\n  0 = diagnostics\n  0 = omitted\n  0 = transformation\n"
                            "  1.0 = species weight\n  1.0 = sample weight\n\n  2 2 = output\n";
  // The short dialogue goes from the transformation straight to the output, so downweighting is
  // never asked.
  const std::string shortDialogue = "     2 = first line\n     0 = short dialogue\n" + Name("spe.dta") + Name("S") +
                                    Name("S") + Name("run.out") + Name("run.sol") + "  4 = CA\n  0 = omitted\n"
                                    "  0 = transformation\n  2 2 = output\n";
  for (const std::string* con : {&longDialogue, &shortDialogue})
    for (const bool withIni : {false, true}) {
      ConFolder f;
      if (withIni) testfiles::Write(f.folder / "GRADIX.INI", ini);
      ASSERT_TRUE(f.Read(*con)) << f.messages.Texts();
      // The same CON text gives downweighting only when the initialization file is there, so the
      // value cannot come from the dialogue.
      EXPECT_EQ(f.info.downweighting, withIni) << *con;
    }
}

// An initialization file that cannot be read leaves the engine's own defaults, and is told.
TEST(ConInfo, AnInitializationFileThatCannotBeReadIsTold) {
  ConFolder f;
  // A folder of that name exists at the path but cannot be read as a file, which produces the
  // failure without relying on file permissions.
  std::filesystem::create_directory(f.folder / "GRADIX.INI");
  // Downweighting is left blank, the kind of answer for which the file would be consulted. The
  // import must still succeed.
  ASSERT_TRUE(f.Read(LongOpening("", "") + "  4 = CA\n  2 = scaling\n  0 = diagnostics\n  0 = omitted\n"
                                       "  0 = transformation\n  1.0 = species weight\n  1.0 = sample weight\n\n"
                                       "  2 2 = output\n"))
      << f.messages.Texts();
  EXPECT_NE(f.messages.Texts().find("Cannot read initialization file " + (f.folder / "GRADIX.INI").string() + ": "),
            std::string::npos)
      << f.messages.Texts();
}

// A line too long to read (here 2 MiB) stops the import where the engine reads it, as it
// stops the engine; after the last answer the engine reads, it is no answer.
TEST(ConInfo, ALineTooLongToReadIsRefusedWhereTheEngineReadsIt) {
  const std::string ca = LongOpening("", "") + "  4 = CA\n  2 = scaling\n  0 = diagnostics\n  0 = omitted\n"
                                               "  0 = transformation\n  1.0 = species weight\n  1.0 = sample weight\n"
                                               "  0 = downweighting\n  2 2 = output\n";
  const std::string endless(std::size_t(2) << 20, '0');
  for (const bool stopped : {false, true}) {
    ConFolder f;
    EXPECT_EQ(f.Read(ca + (stopped ? "  0 = no more analyses\n" : "") + endless + "\n"), stopped) << f.messages.Texts();
    EXPECT_EQ(f.messages.Texts().find("Line 18 too long") != std::string::npos, !stopped) << f.messages.Texts();
  }
}
