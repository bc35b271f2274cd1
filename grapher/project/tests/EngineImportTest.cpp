// CON and SOL files that the console engine wrote for the bundled example, imported as a
// project is made: the settings of each run and every section's scores and statistics.
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "project/imports/ConInfo.h"
#include "project/imports/SolInfo.h"
#include "project/testing/EngineRuns.h"
#include "project/testing/TempFiles.h"
#include "project/tests/RecordingMessages.h"
#include "project/variables/VarCollection.h"
#include "testing/PropertyCases.h"
#include "testing/ShellQuoted.h"

using namespace grapher;
namespace fs = std::filesystem;

namespace {

struct EngineRun {
  const char* name;
  testfiles::ExampleRun run;
  int type;
  int hybridAxes;
  int scalingCode;
};

// The tab-separated fields of a line, blanks trimmed.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) {
    const auto first = field.find_first_not_of(' ');
    fields.push_back(first == std::string::npos ? "" : field.substr(first, field.find_last_not_of(' ') - first + 1));
  }
  return fields;
}

// The rows of one section of the SOL file, read straight from its text: number, then values.
std::vector<std::vector<double>> SectionRows(const std::string& sol, const std::string& tag) {
  std::vector<std::vector<double>> rows;
  std::istringstream in(sol.substr(sol.find(" " + tag + ": ")));
  std::string line;
  for (int skip = 0; skip < 6 && std::getline(in, line); ++skip) {
  }
  while (std::getline(in, line) && line.find_first_not_of(" \r") != std::string::npos) {
    const std::vector<std::string> f = Fields(line);
    if (f.size() > 1 && f[1] == "ORIGIN") continue;  // the biplot origin closes a Samp section; no item
    std::vector<double> row{std::stod(f[0])};
    for (std::size_t k = 2; k < f.size(); ++k) row.push_back(std::stod(f[k]));
    rows.push_back(row);
  }
  return rows;
}

// The four values of the print file's summary line that begins with the text.
std::vector<double> SummaryValues(const std::string& print, const std::string& text) {
  const std::size_t at = print.find("\n " + text);
  if (at == std::string::npos) return {};
  const std::vector<std::string> f = Fields(print.substr(at + 1, print.find('\n', at + 1) - at - 1));
  std::vector<double> values;
  for (std::size_t k = 1; k < f.size() && values.size() < 4; ++k) values.push_back(std::stod(f[k]));
  return values;
}

// The whole number after "=" on the print file's line that begins with the text; -1 without one.
int PrintedAnswer(const std::string& print, const std::string& text) {
  const std::size_t at = print.find("\n " + text);
  if (at == std::string::npos) return -1;
  const std::size_t equals = print.find('=', at);
  return equals == std::string::npos ? -1 : std::stoi(print.substr(equals + 1));
}

}  // namespace

// Each run's CON file, typed in either dialogue, imports as the analysis the engine ran: its
// type, scaling, centring and downweighting as the print file and the SOL header state them,
// and every section's scores.
TEST(EngineImport, EveryAnalysisInBothDialogues) {
  using testfiles::Analysis;
  const EngineRun runs[] = {
      {"PCA", {.analysis = Analysis::Pca, .environment = "", .longDialogue = true}, 1, 0, 1},
      {"CA", {.analysis = Analysis::Ca, .environment = "", .longDialogue = true}, 4, 0, 7},
      {"DCA", {.analysis = Analysis::Dca, .environment = "", .longDialogue = true}, 7, 0, 9},
      {"RDA", {.analysis = Analysis::Rda, .longDialogue = true}, 2, 0, 1},
      {"CCA", {.analysis = Analysis::Cca, .longDialogue = true}, 5, 0, 7},
      {"partial CCA", {.analysis = Analysis::Cca, .covariables = "valley_cov.dta", .longDialogue = true}, 5, 0, 7},
      {"hybrid CCA", {.analysis = Analysis::HybridCca, .longDialogue = true, .laterAnswers = "2\n"}, 6, 2, 7},
      {"PCA", {.analysis = Analysis::Pca, .environment = ""}, 1, 0, 1},
      {"CA", {.analysis = Analysis::Ca, .environment = ""}, 4, 0, 7},
      {"DCA", {.analysis = Analysis::Dca, .environment = ""}, 7, 0, 9},
      {"RDA", {.analysis = Analysis::Rda}, 2, 0, 1},
      {"CCA", {.analysis = Analysis::Cca}, 5, 0, 7},
      {"partial PCA", {.analysis = Analysis::Pca, .covariables = "valley_cov.dta", .environment = ""}, 1, 0, 1},
      {"partial RDA", {.analysis = Analysis::Rda, .covariables = "valley_cov.dta"}, 2, 0, 1},
      {"hybrid RDA", {.analysis = Analysis::HybridRda, .laterAnswers = "1\n"}, 3, 1, 1},
      {"partial CCA", {.analysis = Analysis::Cca, .covariables = "valley_cov.dta"}, 5, 0, 7},
      {"hybrid CCA", {.analysis = Analysis::HybridCca, .laterAnswers = "2\n"}, 6, 2, 7},
      {"DCCA", {.analysis = Analysis::Dcca}, 8, 0, 9},
      {"hybrid DCCA", {.analysis = Analysis::HybridDcca, .laterAnswers = "1\n"}, 9, 1, 9},
  };
  for (const EngineRun& r : runs) {
    const std::string label = std::string(r.name) + (r.run.longDialogue ? " (long)" : " (short)");
    const fs::path folder = testfiles::RunEngine(r.run.Dialogue());
    ASSERT_FALSE(folder.empty()) << label;
    fs::copy_file(folder / "GRADIX.CON", folder / "run.con");

    RecordingMessages messages;
    ConInfo con;
    ASSERT_TRUE(con.ReadConFile((folder / "run.con").string(), messages)) << label << "\n" << messages.Texts();
    EXPECT_TRUE(messages.shown.empty()) << label << "\n" << messages.Texts();
    EXPECT_EQ(con.analysisType, r.type) << label;
    EXPECT_EQ(con.hybridAxes, r.hybridAxes) << label;
    EXPECT_EQ(con.scalingCode, r.scalingCode) << label;
    EXPECT_EQ(con.detrending, r.type >= 7 ? 1 : 0) << label;
    EXPECT_EQ(con.solFileName, (folder / "run.sol").string()) << label;
    EXPECT_EQ(con.fileGiven[1], !r.run.environment.empty()) << label;
    EXPECT_EQ(con.fileGiven[2], !r.run.covariables.empty()) << label;
    EXPECT_TRUE(con.filePresent[0]);
    EXPECT_EQ(con.sampleCounts[0], 30) << label;
    EXPECT_EQ(con.variableCounts[0], 32) << label;
    EXPECT_EQ(con.fileKinds[0], 2) << label;
    if (con.fileGiven[1]) {
      EXPECT_EQ(con.variableCounts[1], 7) << label;
    }

    CVarCollection solution;
    solution.SetType(CVarCollection::kSolution);
    SolInfo sol;
    ASSERT_TRUE(sol.Read(con.solFileName, solution, con.fileGiven[1], con.fileGiven[3], con.IsConstrained(), messages))
        << label << "\n" << messages.Texts();
    // The header's scaling is the one the CON file gave or the engine chose by default.
    con.TakeRunScaling(sol.runScaling);
    EXPECT_EQ(con.scalingCode, r.scalingCode) << label;

    const std::string solText = testfiles::Read(folder / "run.sol");
    const std::string print = testfiles::Read(folder / "run.out");
    if (con.IsLinear()) {
      EXPECT_EQ(con.speciesStandardization, PrintedAnswer(print, "Centering/standardization by species")) << label;
      EXPECT_EQ(con.samplesStandardization, PrintedAnswer(print, "Centering/standardization by samples")) << label;
    } else {
      EXPECT_EQ(con.downweighting, print.find("\n No downweighting of rare species") == std::string::npos) << label;
    }
    const std::vector<double> eigen = SummaryValues(print, "Eigenvalues");
    ASSERT_EQ(eigen.size(), 4u) << label;
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(sol.eigenvalues[k], eigen[k], 0.0006) << label << " axis " << k + 1;
    if (con.IsConstrained()) {
      const std::vector<double> r2 = SummaryValues(print, "Species-environment correlations");
      ASSERT_EQ(r2.size(), 4u) << label;
      for (int k = 0; k < 4; ++k) EXPECT_NEAR(sol.speciesEnvCorrelations[k], r2[k], 0.0006) << label;
      // The shares of the relation come in as the engine worked them out, for the biplot's
      // axes in a detrended analysis; the other axes' shares stay unknown.
      const std::vector<double> relation = SummaryValues(print, "   of species-environment relation");
      EXPECT_EQ(relation.size(), r.type >= 8 ? 2u : 4u) << label;
      double cumulative = 0.0;
      for (std::size_t k = 0; k < 4; ++k) {
        if (k >= relation.size()) {
          EXPECT_EQ(sol.explainedFractions[k], -1.0f) << label << " axis " << k + 1;
          continue;
        }
        cumulative += sol.explainedFractions[k];
        EXPECT_NEAR(100.0 * cumulative, relation[k], 0.06) << label << " axis " << k + 1;
      }
    }
    int sections = 0;
    for (int row = 0; row < SolInfo::kSections; ++row) {
      if (sol.variablesPerItem[row].empty()) continue;
      ++sections;
      const std::vector<std::vector<double>> rows = SectionRows(solText, GetSolSectionName(row).substr(0, 4));
      ASSERT_EQ(static_cast<int>(rows.size()), sol.rowsPerItem[row]) << label << " " << GetSolSectionName(row);
      std::vector<int> numbers;
      ASSERT_TRUE(solution.GetIndexValues(sol.indexVariablePerItem[row], numbers));
      for (std::size_t axis = 0; axis < sol.variablesPerItem[row].size(); ++axis) {
        std::vector<float> values;
        ASSERT_TRUE(solution.GetFloatValues(sol.variablesPerItem[row][axis], values));
        for (std::size_t i = 0; i < rows.size(); ++i) {
          EXPECT_EQ(numbers[i], rows[i][0]);
          // Scores are stored as floats: seven significant digits.
          EXPECT_NEAR(values[i], rows[i][1 + axis], 1e-6 * std::max(1.0, std::fabs(rows[i][1 + axis]))) << label << " " << GetSolSectionName(row) << " row " << i;
        }
      }
    }
    EXPECT_GE(sections, con.IsConstrained() ? 6 : 2) << label;
    EXPECT_GE(sol.sampleLabelsId, 0) << label;
    // A detrended constrained analysis writes centroid rows, which give the diagram's origin.
    EXPECT_EQ(sol.HasOrigin(), r.type >= 8) << label;
  }
}

// The engine records three lines of new sizes, and after "more analyses" without a test it
// asks about the next analysis, not for a number of permutations.
TEST(EngineImport, NewSizesAndMoreAnalysesWithoutATest) {
  // Long dialogue with new sizes, then a CCA and a second analysis.
  const testfiles::ExampleRun cca{.analysis = testfiles::Analysis::Cca,
                                  .laterAnswers = "0\n2\n3\n0\n0\n0 0\n0\n1\n1\n0\n4\n22222222\n1\n0\n"};
  const fs::path folder = testfiles::RunEngine("0\n1\n1\n100 0\n100\n20 20\n0\n" + cca.DataAnswers());
  ASSERT_FALSE(folder.empty());
  RecordingMessages messages;
  ConInfo con;
  ASSERT_TRUE(con.ReadConFile((folder / "GRADIX.CON").string(), messages)) << messages.Texts();
  EXPECT_TRUE(messages.shown.empty()) << messages.Texts();
  EXPECT_EQ(con.analysisType, 5);
  EXPECT_TRUE(con.fileGiven[1]);
  EXPECT_FALSE(con.permutationTest);
}

namespace {

// A CON file in the form the front-end writes: its own comments, every answer of the long
// dialogue, product lines, a piecewise transformation and the closing next-analysis answer.
std::string FrontEndCon(const std::string& covariables, const std::string& analysis, const std::string& transformation) {
  auto name = [](const std::string& file, const char* comment) {
    std::string line = " " + file;
    line.resize(270, ' ');
    return line + "= " + comment + "\n";
  };
  std::string con = "    2 = GRADWIN 1.0 generated CON file\n    1 = long dialogue?\n 0 = changing maximum sizes?\n" +
                    name("valley_species.dta", "PRIMARY DATA FILE") +
                    name(covariables.empty() ? "S" : covariables, "COVARIABLES FILE") +
                    name("valley_env.dta", "ENV.VARIABLES FILE") + name("run.out", "OUTPUT FILE") +
                    name("run.sol", "SOL.FILE") + analysis +
                    " 0 = forward selection?\n -1 = scaling of sample and species scores?\n 3 = spec and sample diagnostics\n"
                    "  0 = no more samples to delete\n";
  if (!covariables.empty())
    con += "  0 = no more covariables to select/delete\n 1 2 = product of covariables\n 0 0 = no more products of covars\n";
  con += " -1 = delete some env.variables\n  7 = environmental variable to be omitted\n  0 = no more env.vars to delete\n"
         " 0 0 = no more products of env.vars\n" +
         transformation +
         " 1.00000 = weight for species\n 1.00000 = weight for sample\n 0 = downweighting of rare species?\n"
         " 1 = output of correlations?\n 2 2 2 2 2 2 2 2 = output options\n 0 = no more analyses\n";
  return con;
}

}  // namespace

TEST(EngineImport, ConFilesInTheFrontEndsForm) {
  const struct {
    const char* name;
    std::string con;
    int type;
    int transformation;
  } cases[] = {
      {"partial CCA with covariable products", FrontEndCon("valley_cov.dta", " 5 = analysis number\n",
                                                           " 2 = transformation of species data\n"),
       5, 2},
      {"hybrid CCA, piecewise transformation", FrontEndCon("", " 6 = analysis number\n 3 = hybrid axes\n",
                                                           " 3 = transformation of species data\n 0.00000 0.00000\n"
                                                           " 1.00000 1.00000\n 5.00000 3.00000\n 9.00000 4.00000\n -1  0\n"),
       6, 3},
  };
  for (const auto& c : cases) {
    const fs::path folder = testfiles::FreshFolder();
    testfiles::CopyExamples(folder);
    testfiles::Write(folder / "front.con", c.con);
    const std::string command = "cd " + testfolder::shellQuoted(folder.string()) +
                                " && GRADIXINI= " + testfolder::shellQuoted(GRADIX_PROGRAM) +
                                " front.con > screen.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << c.name << "\n" << testfiles::Read(folder / "screen.txt");

    RecordingMessages messages;
    ConInfo con;
    ASSERT_TRUE(con.ReadConFile((folder / "front.con").string(), messages)) << c.name << "\n" << messages.Texts();
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts();
    EXPECT_EQ(con.analysisType, c.type) << c.name;
    EXPECT_EQ(con.transformation, c.transformation) << c.name;
    EXPECT_EQ(con.scalingCode, 9) << c.name;
    EXPECT_EQ(con.deletions[1].Items(), std::vector<int>{6}) << c.name;
    if (con.fileGiven[2]) {
      ASSERT_EQ(con.covariableInteractions.GetCount(), 1);
      EXPECT_EQ(con.covariableInteractions.GetAt(0), (InteractionList::Pair{0, 1}));
    }
    CVarCollection solution;
    solution.SetType(CVarCollection::kSolution);
    SolInfo sol;
    ASSERT_TRUE(sol.Read(con.solFileName, solution, true, false, true, messages)) << c.name << "\n" << messages.Texts();
    EXPECT_GT(sol.axesPerItem[SolInfo::kBipE], 0) << c.name;
  }
}

namespace {

// Counts of 8 species in 12 samples times the unit, in a full-format file that holds any unit.
std::string CountsInUnits(double unit) {
  std::mt19937 random(1210);
  std::poisson_distribution<int> count(2.0);
  std::string text = "generated counts\n(I5,8E14.6)\n8\n";
  char cell[32];
  for (int sample : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0}) {
    std::snprintf(cell, sizeof cell, "%5d", sample);
    text += cell;
    for (int species = 0; species < 8; ++species) {
      std::snprintf(cell, sizeof cell, "%14.6E", sample ? count(random) * unit : 0.0);
      text += cell;
    }
    text += "\n";
  }
  text += "Sp1     Sp2     Sp3     Sp4     Sp5     Sp6     Sp7     Sp8\n";
  text += "S1      S2      S3      S4      S5      S6      S7      S8      S9      S10\nS11     S12\n";
  return text;
}

struct UnitRun {
  CVarCollection collection;
  SolInfo sol;
  std::string solText;
};

// A covariance or correlation PCA of the counts, with the fits and residual lengths, as the
// graphing program reads its SOL file.
bool RunInUnits(double unit, int scaling, UnitRun& run) {
  const fs::path folder = testfiles::FreshFolder();
  testfiles::Write(folder / "spe.dta", CountsInUnits(unit));
  const testfiles::ExampleRun pca{.analysis = testfiles::Analysis::Pca, .species = "spe.dta", .environment = "",
                                  .longDialogue = true, .laterAnswers = std::to_string(scaling) + "\n3\n"};
  if (!testfiles::RunEngineIn(folder, pca.Dialogue())) {
    ADD_FAILURE() << testfiles::Read(folder / "typed.out");
    return false;
  }
  run.solText = testfiles::Read(folder / "run.sol");
  run.collection.SetType(CVarCollection::kSolution);
  RecordingMessages messages;
  const bool read = run.sol.Read((folder / "run.sol").string(), run.collection, false, false, false, messages);
  EXPECT_TRUE(messages.shown.empty()) << messages.Texts();
  return read;
}

}  // namespace

// The species scores and squared lengths of a covariance PCA carry the data's units: over units
// from 1e-12 to 1e12 and every scaling, each column the graphing program reads is the column of
// units 1 times one factor, to the four significant digits of either file, down to its
// smallest value (none reads as 0, no axis goes missing). GRADIX_PROPERTY_CASES sets more units.
TEST(EngineImport, EveryColumnInAnyUnitsIsTheRunOfUnitsOneScaled) {
  std::mt19937 random(121);
  std::uniform_real_distribution<double> exponent(-12.0, 12.0);
  std::vector<double> units{1e-12, 1e12};
  for (std::size_t c = 0; c < propertytest::propertyCases(2); ++c) units.push_back(std::pow(10.0, exponent(random)));
  for (int scaling : {-3, -2, -1, 1, 2, 3}) {
    UnitRun base;
    ASSERT_TRUE(RunInUnits(1.0, scaling, base)) << scaling;
    for (double unit : units) {
      UnitRun run;
      ASSERT_TRUE(RunInUnits(unit, scaling, run)) << scaling << " " << unit;
      SCOPED_TRACE("scaling " + std::to_string(scaling) + ", unit " + std::to_string(unit) + "\n" + run.solText);
      for (int item = 0; item < SolInfo::kItems; ++item) {
        ASSERT_EQ(run.sol.axesPerItem[item], base.sol.axesPerItem[item]) << "item " << item;
        for (std::size_t axis = 0; axis < base.sol.variablesPerItem[item].size(); ++axis) {
          std::vector<float> a, b;
          ASSERT_TRUE(base.collection.GetFloatValues(base.sol.variablesPerItem[item][axis], a));
          ASSERT_TRUE(run.collection.GetFloatValues(run.sol.variablesPerItem[item][axis], b));
          ASSERT_EQ(a.size(), b.size());
          std::size_t largest = 0;
          for (std::size_t i = 0; i < a.size(); ++i)
            if (std::fabs(a[i]) > std::fabs(a[largest])) largest = i;
          if (a[largest] == 0.0f) continue;
          const double factor = static_cast<double>(b[largest]) / a[largest];
          for (std::size_t i = 0; i < a.size(); ++i) {
            // Values within the rounding of the column's largest are noise in either units.
            const double noise = 1e-9 * std::fabs(factor * a[largest]);
            EXPECT_NEAR(b[i], factor * a[i], 1.1e-3 * std::fabs(factor * a[i]) + noise)
                << "item " << item << " axis " << axis + 1 << " row " << i + 1;
          }
        }
      }
    }
  }
}

namespace {

// An initialization paragraph of the engine's defaults with the SOL file's field separator,
// label quote and table end mark given.
std::string IniWith(char separator, char quote, char tableEnd) {
  return std::string("*GRADIX\n1\n ") + separator + "\n " + quote + "\n " + tableEnd +
         "\n0\n25\n2\n2\n2\n26\n4\n0\n0\n1\n0\n1\n0\n3\n4\n1\n0\n0\n1\n7\n"
         " ANSWER.CON\n SPECIES.DTA\n \n \n GRADIX.OUT\n GRADIX.SOL\n SPEC_ENV.TAB\n2 2 2 2 2 2 2 2\n*ENDGRADIX\n";
}

// What a SOL file imports as: every variable by name with its values, and the statistics.
struct SolImport {
  bool read = false;
  std::string messages;
  std::vector<std::string> variables;
  std::vector<std::vector<float>> statistics;
};

SolImport ImportOf(const fs::path& sol, bool constrained) {
  CVarCollection solution;
  solution.SetType(CVarCollection::kSolution);
  SolInfo info;
  RecordingMessages messages;
  SolImport result;
  result.read = info.Read(sol.string(), solution, constrained, false, constrained, messages);
  result.messages = messages.Texts();
  int id = 0;
  std::string name;
  for (int n = 0; solution.GetVariableAt(n, id, name); ++n) {
    std::ostringstream text;
    text << name << ":";
    std::vector<float> floats;
    std::vector<int> numbers;
    std::vector<TaggedLabel> labels;
    if (solution.GetFloatValues(id, floats))
      for (float v : floats) text << " " << v;
    if (solution.GetIndexValues(id, numbers))
      for (int v : numbers) text << " " << v;
    if (solution.GetLabels(id, labels))
      for (const TaggedLabel& l : labels) text << " [" << l.GetText() << "]";
    result.variables.push_back(text.str());
  }
  result.statistics = {info.eigenvalues,         info.fittedFractions, info.explainedFractions,
                       info.extractedFractions, info.speciesEnvCorrelations, info.centroid};
  return result;
}

}  // namespace

// Every field separator and label quote that the initialization file offers, and a table end
// mark, give a SOL file that imports as the default one does: each section's items, labels and
// values, and its statistics (a detrended analysis also its centroid).
TEST(EngineImport, EverySeparatorAndQuoteOfTheInitializationFile) {
  using testfiles::Analysis;
  const testfiles::ExampleRun runs[] = {{.analysis = Analysis::Dcca},
                                        {.analysis = Analysis::Cca, .covariables = "valley_cov.dta"},
                                        {.analysis = Analysis::Ca, .environment = ""}};
  for (const testfiles::ExampleRun& run : runs) {
    const bool constrained = !run.environment.empty();
    SolImport byDefault;
    std::vector<std::array<char, 3>> settings;  // separator, quote, table end; the defaults first
    for (const char separator : {'\t', ' ', ',', '|'})
      for (const char quote : {' ', '"', '\''}) settings.push_back({separator, quote, ' '});
    settings.push_back({'|', '\'', '#'});
    for (const auto& [separator, quote, tableEnd] : settings) {
          const std::string setting = "analysis " + std::to_string(static_cast<int>(run.analysis)) + ", separator '" +
                                      separator + "', quote '" + quote + "', table end '" + tableEnd + "'";
          const fs::path folder = testfiles::FreshFolder();
          testfiles::CopyExamples(folder);
          testfiles::Write(folder / "GRADIX.INI", IniWith(separator, quote, tableEnd));
          ASSERT_TRUE(testfiles::RunEngineIn(folder, run.Dialogue())) << setting;
          // The file is written as set: the values follow the separator, the labels their quote.
          const std::string sol = testfiles::Read(folder / "run.sol");
          EXPECT_NE(sol.find(std::string("    ") + separator + quote + "         EIG" + quote + separator),
                    std::string::npos)
              << setting;
          const SolImport imported = ImportOf(folder / "run.sol", constrained);
          ASSERT_TRUE(imported.read) << setting << "\n" << imported.messages;
          EXPECT_EQ(imported.messages, "") << setting;
          if (byDefault.variables.empty()) {
            byDefault = imported;
            EXPECT_GE(byDefault.variables.size(), constrained ? 12u : 4u);
            EXPECT_EQ(byDefault.statistics[5][0] > -999, run.analysis == Analysis::Dcca);
            continue;
          }
          EXPECT_EQ(imported.variables, byDefault.variables) << setting;
          EXPECT_EQ(imported.statistics, byDefault.statistics) << setting;
    }
  }
}
