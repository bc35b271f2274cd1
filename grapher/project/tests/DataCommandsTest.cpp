#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "project/commands/ImportClipboardDlg.h"
#include "project/commands/ImportPRCDlg.h"
#include "project/commands/ProjectCommands.h"
#include "project/commands/SampleStatistics.h"
#include "project/document/ProjectDoc.h"
#include "project/imports/DeleteImport.h"
#include "project/numeric/FormatText.h"
#include "project/summaries/ProjectSampleSummary.h"
#include "project/testing/EngineRuns.h"
#include "project/testing/ScriptedProjectShell.h"
#include "project/testing/TempFiles.h"
#include "project/tests/RecordingMessages.h"

using namespace grapher;
namespace fs = std::filesystem;

namespace {

// A partial RDA of the example: covariables Year and Effort, the environmental variables.
struct PartialRda {
  PartialRda() {
    folder = testfiles::CopyOfExampleRun({.analysis = testfiles::Analysis::Rda, .covariables = "valley_cov.dta"});
    EXPECT_TRUE(project.CreateFromConFile((folder / "run.con").string()));
  }
  fs::path folder;
  ScriptedProjectShell shell;
  ProjectDoc project{shell};
};

// The tab-separated fields of the print file's line that begins with the text.
std::vector<std::string> PrintFields(const std::string& print, const std::string& start) {
  std::istringstream in(print);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(start, 0) != 0) continue;
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
    return fields;
  }
  return {};
}

}  // namespace

TEST(DataCommands, ASamplesSummaryAcrossTheDataSets) {
  PartialRda rda;
  const ProjectSampleSummary first = SummariseSample(rda.project, 1);
  EXPECT_FALSE(first.label.empty());
  EXPECT_EQ(first.species.part.source, "From file valley_species.dta");
  EXPECT_TRUE(first.species.part.listEnabled);
  EXPECT_FALSE(first.species.part.lines.empty());
  EXPECT_NE(first.species.n2, " N.A.");
  EXPECT_EQ(first.environmental.source, "From file valley_env.dta");
  EXPECT_EQ(first.covariables.source, "From file valley_cov.dta");
  EXPECT_EQ(first.covariables.count, "There are 2 variables");
  EXPECT_EQ(first.covariables.lines.size(), 2u);
  EXPECT_EQ(first.supplementary.source, "Such data were not used");
  EXPECT_FALSE(first.supplementary.listEnabled);
  // A sample the data files do not hold.
  const ProjectSampleSummary beyond = SummariseSample(rda.project, 31);
  EXPECT_EQ(beyond.species.part.source, "Sample absent in this file");
  EXPECT_EQ(beyond.environmental.source, "Sample absent in this file");
}

TEST(DataCommands, PrcScoresAreCoefficientTimesTauOverDeviation) {
  PartialRda run;
  ImportPRCDlg dialog(run.project, run.shell);
  ASSERT_EQ(dialog.GetMostCurves(), 4);
  ASSERT_EQ(dialog.GetEntries().size(), 7u);
  EXPECT_EQ(dialog.GetEntries()[0].text, "[1] Moisture");
  const std::string log = (run.folder / "run.out").string();
  // The count is checked first; the dialog opens with 0, which is not a count.
  EXPECT_FALSE(dialog.OnOK({0, 2}, "0", log));
  EXPECT_EQ(run.shell.shown.back(), "Principal curves to create: please enter a whole number between 1 and 4.");
  EXPECT_FALSE(dialog.OnOK({0}, "2", log));
  EXPECT_EQ(run.shell.shownHelpIds.back(), 601);
  EXPECT_FALSE(dialog.OnOK({0, 2}, "2", (run.folder / "missing.out").string()));
  EXPECT_EQ(run.shell.shownHelpIds.back(), 600);
  EXPECT_EQ(run.shell.shown.back(), "Invalid name was specified for Gradix log file!\r\n" +
                                        (run.folder / "missing.out").string() + ": there is no such file");
  // A bare name is the project's own print file, wherever the program was started.
  ASSERT_TRUE(dialog.OnOK({2, 0}, "2", "run.out")) << run.shell.shown.back();
  EXPECT_EQ(run.shell.shown.back(), "Created PRC1 to PRC2 scores were placed among Imported variables");
  const std::vector<LogEntry>& entries = run.project.GetLogDoc()->GetEntries();
  ASSERT_FALSE(entries.empty());
  EXPECT_NE(entries.back().text.find("PRC scores made from the print file " + log), std::string::npos)
      << entries.back().text;
  EXPECT_EQ(dialog.WhereToLook(""), run.folder.string());
  EXPECT_EQ(dialog.WhereToLook("run.out"), log);

  // TAU and the standard deviations straight from the print file; coefficients from the SOL file.
  const std::string print = testfiles::Read(run.folder / "run.out");
  const double tau = std::stod(print.substr(print.find("TAU =") + 5));
  const double sdMoisture = std::stod(PrintFields(print, "    1\tMoisture")[3]);
  const double sdPh = std::stod(PrintFields(print, "    3\tpH")[3]);
  CVarCollection& imported = run.project.GetImportedCollection();
  int id = 0;
  ASSERT_TRUE(imported.FindByName("PRC.index", id));
  std::vector<int> index;
  imported.GetIndexValues(id, index);
  EXPECT_EQ(index, (std::vector<int>{3, 1}));
  const std::string sol = testfiles::Read(run.folder / "run.sol");
  const std::size_t regr = sol.find(" Regr: ");
  auto coefficient = [&](const std::string& row, int axis) {
    const std::size_t at = sol.find(row, regr);
    std::istringstream cells(sol.substr(at, sol.find('\n', at) - at));
    std::string cell;
    for (int k = 0; k < 2 + axis; ++k) std::getline(cells, cell, '\t');
    return std::stod(cell);
  };
  for (int k = 1; k <= 2; ++k) {
    ASSERT_TRUE(imported.FindByName("PRC" + std::to_string(k), id));
    std::vector<float> scores;
    imported.GetFloatValues(id, scores);
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_NEAR(scores[0], coefficient("    3\t  pH", k) * tau / sdPh, 1e-4);
    EXPECT_NEAR(scores[1], coefficient("    1\t  Moisture", k) * tau / sdMoisture, 1e-4);
  }
  EXPECT_EQ(run.project.GetImportedPairs().GetCount(), 2);
  EXPECT_EQ(imported.GetType(), 0x4020000);

  // TAU has the units of the species data: the scores follow it in any units, and only a TAU
  // that is not above zero is refused.
  const auto withTau = [&](const std::string& tauText) {
    std::string changed = print;
    const std::size_t at = changed.find("TAU =") + 5;
    changed.replace(at, changed.find('\n', at) - at, " " + tauText);
    testfiles::Write(run.folder / "units.out", changed);
    return dialog.OnOK({0, 2}, "1", (run.folder / "units.out").string());
  };
  for (const double s : {1e-12, 1e-6, 1e6, 1e12}) {
    std::ostringstream tauText;
    tauText.precision(9);
    tauText << tau * s;
    ASSERT_TRUE(withTau(tauText.str())) << s << ": " << run.shell.shown.back();
    int newest = -1;
    std::string name;
    for (int n = 0; imported.GetFloatVariableAt(n, id, name); ++n) newest = id;
    std::vector<float> scores;
    imported.GetFloatValues(newest, scores);
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_NEAR(scores[0] / s, coefficient("    1\t  Moisture", 1) * tau / sdMoisture, 1e-4) << s;
    EXPECT_NEAR(scores[1] / s, coefficient("    3\t  pH", 1) * tau / sdPh, 1e-4) << s;
  }
  for (const char* refused : {"0", "-0.5", "nan", "inf"}) {
    EXPECT_FALSE(withTau(refused)) << refused;
    EXPECT_EQ(run.shell.shownHelpIds.back(), 604) << refused;
  }
}

namespace {

// A table of 12 samples in a full-format data file: values with two decimals, as written.
std::string GeneratedDataFile(const std::vector<std::vector<double>>& rows, const std::string& labels) {
  const std::size_t columns = rows.front().size();
  std::string text = "generated\n(I5," + std::to_string(columns) + "F8.2)\n" + std::to_string(columns) + "\n";
  char cell[32];
  for (std::size_t i = 0; i <= rows.size(); ++i) {
    std::snprintf(cell, sizeof cell, "%5d", i < rows.size() ? static_cast<int>(i) + 1 : 0);
    text += cell;
    for (std::size_t j = 0; j < columns; ++j) {
      std::snprintf(cell, sizeof cell, "%8.2f", i < rows.size() ? rows[i][j] : 0.0);
      text += cell;
    }
    text += "\n";
  }
  return text + labels + "\nS1      S2      S3      S4      S5      S6      S7      S8      S9      S10\nS11     S12\n";
}

// The coefficients of the last columns of x (whose first column is 1) in the least-squares fit
// of y: the normal equations solved by elimination.
std::vector<double> LastCoefficients(const std::vector<std::vector<double>>& x, const std::vector<double>& y,
                                     std::size_t last) {
  const std::size_t p = x.front().size();
  std::vector<std::vector<double>> a(p, std::vector<double>(p + 1, 0.0));
  for (std::size_t i = 0; i < x.size(); ++i)
    for (std::size_t r = 0; r < p; ++r) {
      for (std::size_t c = 0; c < p; ++c) a[r][c] += x[i][r] * x[i][c];
      a[r][p] += x[i][r] * y[i];
    }
  for (std::size_t k = 0; k < p; ++k)
    for (std::size_t r = 0; r < p; ++r)
      if (r != k) {
        const double f = a[r][k] / a[k][k];
        for (std::size_t c = k; c <= p; ++c) a[r][c] -= f * a[k][c];
      }
  std::vector<double> b;
  for (std::size_t k = p - last; k < p; ++k) b.push_back(a[k][p] / a[k][k]);
  return b;
}

}  // namespace

// Principal response curves: a partial RDA of five species on two variables after one
// covariable, whose two canonical axes hold the whole fit. The species weights the dialog names
// for the run's scaling, times the PRC scores and summed over the curves, give each species'
// fitted effect of each variable: its coefficient in the species' own regression on the
// covariable and the variables. A negative scaling's species scores are in the data's units, a
// positive one's are divided by the species' standard deviation.
TEST(DataCommands, PrcScoresPairWithTheSpeciesWeightsOfTheRunsScaling) {
  const std::size_t n = 12, m = 5;
  std::vector<std::vector<double>> species(n), environment(n), covariable(n), design(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double time = static_cast<double>(i % 4), dose = i < 4 ? 0 : i < 8 ? 1 : 2;
    const double other = std::round(100 * std::fmod(0.37 * i * i + 0.11, 1.0)) / 100;
    covariable[i] = {time};
    environment[i] = {dose * time, other};
    design[i] = {1, time, dose * time, other};
    for (std::size_t j = 0; j < m; ++j) {
      const double noise = std::fmod(0.618 * (i * m + j) + 0.3, 1.0);
      const double value = 3 + (j + 1.0) * time / 2 + (2.0 - j) * dose * time / (j + 1) + j * other + 2 * noise;
      species[i].push_back(std::round(100 * value) / 100);
    }
  }
  for (const int scaling : {-2, -1, 1, 2}) {
    SCOPED_TRACE("scaling " + std::to_string(scaling));
    const fs::path folder = testfiles::FreshFolder();
    testfiles::Write(folder / "spe.dta", GeneratedDataFile(species, "Sp1     Sp2     Sp3     Sp4     Sp5"));
    testfiles::Write(folder / "env.dta", GeneratedDataFile(environment, "DoseTimeOther"));
    testfiles::Write(folder / "cov.dta", GeneratedDataFile(covariable, "Time"));
    const testfiles::ExampleRun rda{.analysis = testfiles::Analysis::Rda, .species = "spe.dta", .covariables = "cov.dta",
                                    .environment = "env.dta", .longDialogue = true,
                                    .laterAnswers = "0\n" + std::to_string(scaling) + "\n"};
    ASSERT_TRUE(testfiles::RunEngineIn(folder, rda.Dialogue())) << testfiles::Read(folder / "typed.out");
    ScriptedProjectShell shell;
    ProjectDoc project{shell};
    ASSERT_TRUE(project.CreateFromConFile((folder / "GRADIX.CON").string()));
    ImportPRCDlg dialog(project, shell);
    ASSERT_GE(dialog.GetMostCurves(), 2);
    ASSERT_EQ(dialog.GetEntries().size(), 2u);
    ASSERT_TRUE(dialog.OnOK({0, 1}, "2", "run.out")) << shell.shown.back();

    const std::string print = testfiles::Read(folder / "run.out");
    const double tau = std::stod(print.substr(print.find("TAU =") + 5));
    const std::string named = "TAU (" + Format("%g", tau) + ")";
    const std::string meaning =
        "PRC scores are each variable's regression coefficient x TAU / its standard deviation. " +
        (scaling < 0 ? "Times the SOL file's species scores they give " + named +
                           " x the fitted response: the species weights that pair with them are the SOL file's "
                           "species scores / " + named + "."
                     : "This run's species scores are adjusted for species variance: times the SOL file's species "
                       "scores and the species' standard deviation they give " + named + " x the fitted response: "
                       "the species weights that pair with them are the SOL file's species scores x the species' "
                       "standard deviation / " + named + ".");
    EXPECT_EQ(dialog.ScoresMeaning(), PrcScoresMeaning(scaling));
    const std::string log = project.GetLogDoc()->GetEntries().back().text;
    EXPECT_NE(log.find("\r\n" + meaning + "\r\n"), std::string::npos) << log;

    CVarCollection& imported = project.GetImportedCollection();
    std::vector<std::vector<float>> curves(2);
    for (int k = 0; k < 2; ++k) {
      int id = 0;
      ASSERT_TRUE(imported.FindByName("PRC" + std::to_string(k + 1), id));
      imported.GetFloatValues(id, curves[k]);
      ASSERT_EQ(curves[k].size(), 2u);
    }
    const SolInfo& sol = project.GetSolInfo();
    for (std::size_t j = 0; j < m; ++j) {
      std::vector<double> y;
      double mean = 0, variance = 0;
      for (std::size_t i = 0; i < n; ++i) y.push_back(species[i][j]), mean += species[i][j] / n;
      for (double v : y) variance += (v - mean) * (v - mean) / n;
      const double deviation = scaling < 0 ? 1.0 : std::sqrt(variance);
      const std::vector<double> effects = LastCoefficients(design, y, 2);
      for (std::size_t v = 0; v < 2; ++v) {
        double paired = 0;
        for (int k = 0; k < 2; ++k) {
          std::vector<float> scores;
          project.GetSolution().GetFloatValues(sol.variablesPerItem[SolInfo::kSpec][k], scores);
          ASSERT_EQ(scores.size(), m);
          paired += curves[k][v] * scores[j] * deviation / tau;
        }
        EXPECT_NEAR(paired, effects[v], 2e-3 * (std::fabs(effects[0]) + std::fabs(effects[1])))
            << "species " << j + 1 << ", variable " << v + 1;
      }
    }
  }
}

TEST(DataCommands, PrcScoresMadeAgainTakeNamesOfTheirOwn) {
  PartialRda run;
  ImportPRCDlg first(run.project, run.shell);
  ASSERT_TRUE(first.OnOK({0, 2}, "2", "run.out")) << run.shell.shown.back();
  ImportPRCDlg second(run.project, run.shell);
  ASSERT_TRUE(second.OnOK({0, 1}, "3", "run.out")) << run.shell.shown.back();
  EXPECT_EQ(run.shell.shown.back(), "Created PRC1#2 to PRC3 scores were placed among Imported variables");
  const std::string log = run.project.GetLogDoc()->GetEntries().back().text;
  EXPECT_NE(log.find("): PRC1#2, PRC2#2, PRC3\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("\"PRC2\" is imported already: the new variable is named \"PRC2#2\""), std::string::npos) << log;

  // Each name is one variable, paired with the item numbers of its own run.
  const CVarCollection& imported = run.project.GetImportedCollection();
  std::vector<int> ids;
  for (const char* name : {"PRC1", "PRC2", "PRC1#2", "PRC2#2", "PRC3"}) EXPECT_EQ(imported.FindAllByName(name, ids), 1) << name;
  int secondCurve = 0, secondIndex = 0;
  ASSERT_TRUE(imported.FindByName("PRC1#2", secondCurve));
  ASSERT_TRUE(imported.FindByName("PRC.index#2", secondIndex));
  int position = 0;
  EXPECT_TRUE(run.project.GetImportedPairs().Find({secondCurve, secondIndex}, position));
}

// A saved log keeps the report of every run. The import takes the report whose eigenvalues and
// variables are those of the project's SOL file, wherever it stands, and refuses a log where no
// report is the project's, or where several are and scale the scores differently.
TEST(DataCommands, PrcScoresTakeTheReportOfTheProjectsRun) {
  PartialRda run;
  const std::string mine = testfiles::Read(run.folder / "run.out");
  // Another analysis of the data (no covariables), whose TAU a transformation would change.
  const fs::path otherRun = testfiles::CopyOfExampleRun({.analysis = testfiles::Analysis::Rda});
  ASSERT_FALSE(otherRun.empty());
  const auto withTau = [](std::string print, double factor) {
    const std::size_t at = print.find("TAU =") + 5;
    const double tau = std::stod(print.substr(at));
    print.replace(at, print.find('\n', at) - at, "     " + std::to_string(tau * factor));
    return print;
  };
  const std::string other = withTau(testfiles::Read(otherRun / "run.out"), 2.21);
  ASSERT_NE(other.substr(other.find(" Eigenvalues")), mine.substr(mine.find(" Eigenvalues")));

  const auto scores = [&](const std::string& name) {
    int id = 0;
    std::vector<float> values;
    EXPECT_TRUE(run.project.GetImportedCollection().FindByName(name, id)) << name;
    run.project.GetImportedCollection().GetFloatValues(id, values);
    return values;
  };
  const auto import = [&](const std::string& log) {
    testfiles::Write(run.folder / "saved.log", log);
    ImportPRCDlg dialog(run.project, run.shell);
    return dialog.OnOK({0, 2}, "1", "saved.log");
  };
  ASSERT_TRUE(import(mine)) << run.shell.shown.back();
  // The project's run after another one, and its report saved twice: the same scores.
  ASSERT_TRUE(import(other + mine)) << run.shell.shown.back();
  EXPECT_EQ(scores("PRC1#2"), scores("PRC1"));
  ASSERT_TRUE(import(mine + other + mine)) << run.shell.shown.back();
  EXPECT_EQ(scores("PRC1#3"), scores("PRC1"));

  const std::string log = (run.folder / "saved.log").string();
  EXPECT_FALSE(import(other));
  EXPECT_EQ(run.shell.shownHelpIds.back(), 603);
  EXPECT_EQ(run.shell.shown.back().find("No analysis report in the log file\r\n\"" + log +
                                        "\"\r\nis of this project's analysis: none has its eigenvalues (0.2587 "),
            0u)
      << run.shell.shown.back();
  const std::string twice = mine + withTau(mine, 2.0);
  EXPECT_FALSE(import(twice));
  EXPECT_EQ(run.shell.shown.back().find("Several analysis reports in the log file\r\n\"" + log + "\"\r\n(TAU at lines " +
                                        std::to_string(std::count(mine.begin(), mine.begin() + mine.find("TAU ="), '\n') + 1) +
                                        ", "),
            0u)
      << run.shell.shown.back();
  EXPECT_NE(run.shell.shown.back().find("differ in TAU or in the standard deviations"), std::string::npos);
  int refusedId = 0;
  EXPECT_FALSE(run.project.GetImportedCollection().FindByName("PRC1#4", refusedId));
}

TEST(DataCommands, ClipboardTableChecks) {
  RecordingMessages messages;
  int fields = 0, lines = 0;
  // A short last line is a row whose missing fields are empty (a copy whose trailing blanks
  // were cut); a short line before it, or a long last line, is refused.
  EXPECT_TRUE(CheckClipboardTable("a\tb\r\n1\t2\r\n3\r\n", fields, lines, messages));
  EXPECT_EQ(fields, 2);
  EXPECT_EQ(lines, 3);
  EXPECT_FALSE(CheckClipboardTable("a\tb\r\n1\r\n3\t4\r\n", fields, lines, messages));
  EXPECT_EQ(messages.shown.back().text, "Number of fields in line 2 different from header (2)");
  EXPECT_FALSE(CheckClipboardTable("a\tb\r\n1\t2\r\n3\t4\t5\r\n", fields, lines, messages));
  EXPECT_EQ(messages.shown.back().text, "Number of fields in line 3 different from header (2)");
  EXPECT_FALSE(CheckClipboardTable("a\tb\r\n", fields, lines, messages));
  EXPECT_EQ(messages.shown.back().helpId, 697);
  std::string table = "x\n";
  for (int i = 0; i < 25000; ++i) table += "1\n";
  EXPECT_TRUE(CheckClipboardTable(table, fields, lines, messages));
  EXPECT_EQ(lines, 25001);
  table += "1\n";
  EXPECT_FALSE(CheckClipboardTable(table, fields, lines, messages));
  EXPECT_EQ(messages.shown.back().text, "There are too many lines in the data on Clipboard!");
  EXPECT_EQ(CountTabFields("a\t\tb"), 3);
}

TEST(DataCommands, ClipboardImportOfVariables) {
  PartialRda run;
  const std::vector<LogEntry>& log = run.project.GetLogDoc()->GetEntries();
  const std::size_t logged = log.size();
  ImportClipboardDlg withIndex(run.project);
  // Empty and NA fields are missing values, imported as 0 and told in the log with the import,
  // as is a last row whose trailing empty cells a copy cut.
  const std::string table = "Plot\tA\tB\r\n1\t0.5\t2\r\n2\tNA\t3\r\n3\t1\t\r\n4\t2";
  int fields = 0, lines = 0;
  ASSERT_TRUE(CheckClipboardTable(table, fields, lines, run.shell));
  ASSERT_TRUE(withIndex.ParseText(fields, lines, table));
  EXPECT_EQ(withIndex.GetRowCount(), 4);
  EXPECT_TRUE(withIndex.IsIndexColumn());
  EXPECT_EQ(withIndex.GetItemType(), 1);
  EXPECT_EQ(log.size(), logged);
  ASSERT_TRUE(withIndex.OnImport());
  ASSERT_EQ(log.size(), logged + 1);
  EXPECT_EQ(log.back(),
            (LogEntry{"3 fields on Clipboard empty or NA, a missing value, imported as 0 (the first in line 3, column 2)\r\n",
                      kLogSkipped}));
  CVarCollection& imported = run.project.GetImportedCollection();
  int id = 0;
  ASSERT_TRUE(imported.FindByName("Plot", id));
  std::vector<int> index;
  imported.GetIndexValues(id, index);
  EXPECT_EQ(index, (std::vector<int>{1, 2, 3, 4}));
  ASSERT_TRUE(imported.FindByName("B", id));
  std::vector<float> b;
  imported.GetFloatValues(id, b);
  EXPECT_EQ(b, (std::vector<float>{2, 3, 0, 0}));
  ASSERT_TRUE(imported.FindByName("A", id));
  std::vector<float> a;
  imported.GetFloatValues(id, a);
  EXPECT_EQ(a, (std::vector<float>{0.5f, 0, 1, 2}));
  EXPECT_EQ(imported.GetType(), 0x4010000);
  EXPECT_EQ(run.project.GetImportedPairs().GetCount(), 2);

  // Not item numbers: a repeated number, or a first value not above 0.9999.
  ImportClipboardDlg repeated(run.project);
  EXPECT_FALSE(repeated.ParseText(2, 4, "n\tv\n1\t1\n3\t2\n3\t3\n"));
  ImportClipboardDlg fromZero(run.project);
  EXPECT_FALSE(fromZero.ParseText(2, 4, "n\tv\n0\t1\n1\t2\n2\t3\n"));

  // Without item numbers the row count chooses the type: 7 rows are the environmental variables.
  std::string seven = "\tScore\n";
  for (int i = 0; i < 7; ++i) seven += "0\t" + std::to_string(i) + "\n";
  seven += "\t\n";
  ImportClipboardDlg variables(run.project);
  ASSERT_TRUE(variables.ParseText(2, 9, seven));
  EXPECT_EQ(variables.GetRowCount(), 7);
  EXPECT_EQ(variables.GetItemType(), 2);
  EXPECT_FALSE(variables.IsItemTypeEnabled(1));
  EXPECT_EQ(variables.RenameTitle(0), "Variable 1");
  ASSERT_TRUE(variables.OnImport());
  ASSERT_TRUE(imported.FindByName("Variable.1", id));
  ASSERT_TRUE(imported.FindByName("Imported.BipE.idx", id));
}

// A column that holds not a single number is the items' labels: it is named in the log and
// imported as no variable (never as one of zeros); a table of labels alone is refused, naming
// its columns. A first column of names places each row on the item it names, or the table is
// refused at the first line that names none. A column with some numbers is a variable, and a
// field of it that is neither a number nor missing is refused, naming its place; so is a number
// written otherwise anywhere.
TEST(DataCommands, ClipboardColumnsWithoutANumberAreLabels) {
  struct Case {
    std::string table;
    std::vector<std::string> names;  // the variables offered; none when refused
    std::vector<std::string> notes;  // the log's lines on the table, or the refusal
  };
  // The environmental variables' labels out of their order, with their item numbers.
  const std::vector<std::string> shuffled = {"pH", "Moisture", "Reserve", "SoilDpth", "Fallow", "Hayfield", "Pasture"};
  const std::vector<int> shuffledItems = {3, 1, 7, 2, 6, 4, 5};
  const auto seven = [&](const std::string& header, const std::string& row) {
    std::string text = header + "\n";
    for (int i = 1; i <= 7; ++i) text += row + std::to_string(i) + "\n";
    return text;
  };
  const auto named = [&](const std::string& header, const std::string& row) {
    std::string text = header + "\n";
    for (int i = 1; i <= 7; ++i) text += shuffled[i - 1] + "\t" + row + std::to_string(i) + "\n";
    return text;
  };
  const std::string placed = "Clipboard rows placed on the environmental variables their first column names\r\n";
  std::string oneUnknown = named("\tScore", "");
  oneUnknown.replace(oneUnknown.find("SoilDpth"), 8, "Sand");
  std::string withNa = named("\tPlot\tScore", "5 cm\t");
  withNa.replace(withNa.find("5 cm"), 4, "NA");
  const Case cases[] = {
      {named("\tScore", ""), {"Score"}, {placed}},
      {named("Name\tKind\tScore", "k\t"), {"Score"},
       {"Clipboard column 2 (\"Kind\") holds no number: taken as the items' labels, not imported\r\n", placed}},
      {seven("Name", "e"), {},
       {"No column of the data on the Clipboard holds a number: column 1 (\"Name\") holds only labels. There is no "
        "variable to import."}},
      {seven("Name\tKind", "e\tk"), {},
       {"No column of the data on the Clipboard holds a number: columns 1 (\"Name\"), 2 (\"Kind\") hold only labels. "
        "There is no variable to import."}},
      // Names that are no item's: refused at the line, for the type that placed the lines above it.
      {seven("\tScore", "e\t"), {},
       {"Line 2, column 1 of the data on the Clipboard holds \"e\", which names no one item of this project: each "
        "row is placed on the species, sample or variable whose label its first column holds."}},
      {oneUnknown, {},
       {"Line 5, column 1 of the data on the Clipboard holds \"Sand\", which is the label of no environmental "
        "variable of this project."}},
      {"\tScore\npH\t1\npH\t2\n", {},
       {"Line 3, column 1 of the data on the Clipboard holds \"pH\", which names the same environmental variable as "
        "line 2."}},
      // A field is a number only as a whole: dates are no years, and a decimal comma is named.
      {seven("Date\tScore", "2023-06-20\t"), {},
       {"Line 2, column 1 of the data on the Clipboard holds \"2023-06-20\", which names no one item of this "
        "project: each row is placed on the species, sample or variable whose label its first column holds."}},
      {seven("Cover\tScore", "0,54\t"), {},
       {"Line 2, column 1 of the data on the Clipboard holds \"0,54\", which looks like a number with a decimal "
        "comma: use a decimal point: 0.54, not 0,54."}},
      // A digit-group separator is never a decimal point, nor advised as one.
      {seven("Area\tScore", "1,000\t"), {},
       {"Line 2, column 1 of the data on the Clipboard holds \"1,000\", which looks like a number with a thousands "
        "separator: remove the separator."}},
      // A column of labels has no values to miss: its empty and NA cells are no missing values.
      {withNa, {"Score"},
       {"Clipboard column 2 (\"Plot\") holds no number: taken as the items' labels, not imported\r\n", placed}},
      {"Plot\tScore\n1\t1\n2\t2\n3\tx\n4\t4\n5\t5\n6\t6\n7\t7\n", {},
       {"Line 4, column 2 of the data on the Clipboard holds \"x\", which is not a number.\r\nA field of a column of "
        "numbers is a number, or empty or NA where the value is missing."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    PartialRda run;
    const std::vector<LogEntry>& log = run.project.GetLogDoc()->GetEntries();
    const std::size_t logged = log.size();
    int fields = 0, lines = 0;
    ASSERT_TRUE(CheckClipboardTable(c.table, fields, lines, run.shell));
    ImportClipboardDlg dialog(run.project);
    const bool parsed = dialog.ParseText(fields, lines, c.table);
    if (c.names.empty()) {
      EXPECT_FALSE(parsed);
      EXPECT_EQ(dialog.GetRefusal(), c.notes.at(0));
      continue;
    }
    ASSERT_TRUE(parsed) << dialog.GetRefusal();
    EXPECT_EQ(dialog.GetNames(), c.names);
    EXPECT_EQ(dialog.GetItemType(), 2);  // the names are the environmental variables'
    EXPECT_TRUE(dialog.IsNameColumn());
    EXPECT_FALSE(dialog.IsIndexCheckEnabled());
    EXPECT_EQ(log.size(), logged);  // told with the import, not before the user chose it
    ASSERT_TRUE(dialog.OnImport());
    std::vector<LogEntry> expected;
    for (const std::string& note : c.notes) expected.push_back({note, kLogSkipped});
    EXPECT_EQ(std::vector<LogEntry>(log.begin() + static_cast<std::ptrdiff_t>(logged), log.end()), expected);
    // Each value on the variable its row names.
    const CVarCollection& imported = run.project.GetImportedCollection();
    int id = 0;
    std::vector<float> values;
    ASSERT_TRUE(imported.FindByName("Score", id));
    imported.GetFloatValues(id, values);
    EXPECT_EQ(values, (std::vector<float>{1, 2, 3, 4, 5, 6, 7}));
    std::vector<int> items;
    ASSERT_EQ(run.project.GetImportedPairs().GetCount(), 1);
    imported.GetIndexValues(run.project.GetImportedPairs().GetAt(0).second, items);
    EXPECT_EQ(items, shuffledItems);
    EXPECT_FALSE(imported.FindByName("Variable.1", id));
  }
}

namespace {

struct ScriptedDialogs : ProjectDialogs {
  bool Run(const std::string& title, const std::string&, const std::vector<std::string>& names,
           std::vector<bool>& checked) override {
    lastTitle = title;
    offered = names;
    checked = check.empty() ? checked : check;
    return true;
  }
  bool EditObjectsList(ObjectsList& list, ProjectDoc&) override {
    list.SetMembers({2});
    return true;
  }
  bool RunClassifications(ProjectDoc&, int) override { return false; }
  bool RunSeriesCollections(ProjectDoc&, int) override { return false; }
  bool RunGroups(ProjectDoc&, int) override { return false; }
  bool RunImportPRC(ImportPRCDlg&) override { return false; }
  bool RunImportClipboard(ImportClipboardDlg& dialog) override { return !cancelImport && dialog.OnImport(); }
  bool RunDeleteImport(DeleteImportDlg&) override { return false; }
  bool ChooseDataFile(const std::string&, std::string& path) override {
    path = file;
    return true;
  }
  bool GetClipboardText(std::string& text) override {
    text = clipboard;
    return !clipboard.empty();
  }
  bool PutClipboardText(const std::string& text) override {
    clipboard = text;
    return true;
  }
  void RefreshTreeView() override { ++refreshed; }
  std::vector<bool> check;
  std::vector<std::string> offered;
  std::string lastTitle;
  std::string file;
  std::string clipboard;
  bool cancelImport = false;
  int refreshed = 0;
};

}  // namespace

TEST(DataCommands, EnablingImportsAndStatistics) {
  PartialRda run;
  ScriptedDialogs dialogs;
  ProjectCommands commands(run.project, dialogs, run.shell);
  EXPECT_TRUE(commands.IsEnabled(cmd::kSetupPRC));
  EXPECT_TRUE(commands.IsEnabled(cmd::kSuppressSpecies + 2));   // env. variables have biplot scores
  EXPECT_FALSE(commands.IsEnabled(cmd::kSuppressSpecies + 3));  // no supplementary variables
  EXPECT_FALSE(commands.IsEnabled(cmd::kDeleteImported));
  EXPECT_FALSE(commands.IsEnabled(cmd::kImportClipboard));
  EXPECT_TRUE(commands.IsEnabled(cmd::kExportStatistics));

  run.project.SetModified(false);
  ASSERT_TRUE(commands.Execute(cmd::kSuppressSpecies + 1));
  EXPECT_EQ(run.project.GetInfo().suppressed[1].GetMembers(), std::vector<int>{2});
  EXPECT_TRUE(run.project.IsModified());

  // An import of nothing changes nothing; the data file's variables come in under their index.
  run.project.SetModified(false);
  dialogs.file = "valley_env.dta";
  dialogs.check = std::vector<bool>(7, false);
  EXPECT_FALSE(commands.Execute(cmd::kImportDataFile));
  EXPECT_FALSE(run.project.IsModified());
  dialogs.check = {true, false, false, false, false, false, false};
  ASSERT_TRUE(commands.Execute(cmd::kImportDataFile));
  EXPECT_TRUE(run.project.IsModified());
  EXPECT_EQ(run.shell.shown.back(), "The data file was imported.");
  EXPECT_TRUE(commands.IsEnabled(cmd::kDeleteImported));

  // Cancel in the import dialog is a cancel: no message, no line in the log, no change.
  dialogs.clipboard = "Plot\tA\r\n1\t5\r\n2\tNA\r\n";
  dialogs.cancelImport = true;
  run.project.SetModified(false);
  const std::size_t told = run.shell.shown.size();
  const std::size_t logged = run.project.GetLogDoc()->GetEntries().size();
  EXPECT_FALSE(commands.Execute(cmd::kImportClipboard));
  EXPECT_EQ(run.shell.shown.size(), told);
  EXPECT_EQ(run.project.GetLogDoc()->GetEntries().size(), logged);
  EXPECT_FALSE(run.project.IsModified());
  EXPECT_EQ(run.project.GetImportedPairCount(), 1);
  dialogs.cancelImport = false;
  dialogs.clipboard = "Plot\tA\r\n1\t5\r\n2\t6\r\n";
  ASSERT_TRUE(commands.Execute(cmd::kImportClipboard));
  EXPECT_EQ(run.project.GetImportedPairCount(), 2);

  // The statistics text: sample numbers, the number of species per sample and the totals.
  const std::string text = commands.StatisticsText({0x11050000, 0x110B0000}).value_or("");
  std::istringstream lines(text);
  std::string header, first;
  std::getline(lines, header);
  std::getline(lines, first);
  EXPECT_EQ(header, "Sample indices\tNumber of species in samples\tTotal of samples");
  const CVarCollection* species = run.project.GetDataCollection(0);
  int count = 0;
  double total = 0;
  int id = 0;
  std::string name;
  for (int n = 0; species->GetFloatVariableAt(n, id, name); ++n) {
    std::vector<float> values;
    species->GetFloatValues(id, values);
    count += values[0] > 0 ? 1 : 0;
    total += values[0];
  }
  char expected[64];
  std::snprintf(expected, sizeof expected, "1\t%d\t%g", count, total);
  EXPECT_EQ(first, expected);
  dialogs.check.clear();
  ASSERT_TRUE(commands.Execute(cmd::kExportStatistics));
  EXPECT_EQ(dialogs.lastTitle, "Available Statistics of Species Data");
  EXPECT_EQ(dialogs.offered.size(), 9u);
  EXPECT_EQ(run.shell.shown.back(), "Selected data statistics were copied to Clipboard.");
  EXPECT_EQ(dialogs.clipboard.substr(0, 15), "Sample indices\t");

  // Statistics whose computing the user cancels are neither copied nor made into variables, and
  // nothing is said.
  dialogs.clipboard = "before";
  const auto shown = run.shell.shown.size();
  CVarCollection* createdVariables = nullptr;
  ASSERT_TRUE(run.project.GetCollection(6, createdVariables));
  const auto created = createdVariables->GetVariableCount();
  run.project.SetModified(false);
  run.shell.cancelLongWork = true;
  EXPECT_FALSE(commands.StatisticsText({0x11050000}));
  EXPECT_FALSE(commands.Execute(cmd::kExportStatistics));
  int made = -1;
  EXPECT_FALSE(CreateSampleStatistic(run.project, 0x11050000, "Richness", made));
  StatisticIds ids;
  EXPECT_FALSE(CreateStatisticVariables(run.project, 0x11050000, {}, ids));
  run.shell.cancelLongWork = false;
  EXPECT_EQ(dialogs.clipboard, "before");
  EXPECT_EQ(run.shell.shown.size(), shown);
  EXPECT_EQ(createdVariables->GetVariableCount(), created);
  EXPECT_FALSE(run.project.IsModified());
}

namespace {

bool ProjectLogHas(const ProjectDoc& project, const std::string& part, int type) {
  for (const LogEntry& entry : project.GetLogDoc()->GetEntries())
    if (entry.type == type && entry.text.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

// A file the reader refuses is named with the reader's reason in a box and in the log; an
// import that covers only some samples, or brings a name imported already, says so in the log.
TEST(DataCommands, ImportOfADataFileReportsWhatWentWrongAndWhatItBrought) {
  PartialRda run;
  ScriptedDialogs dialogs;
  ProjectCommands commands(run.project, dialogs, run.shell);
  {
    std::ofstream bad(run.folder / "bad.dta");
    bad << "bad numbers\n(I5,2F6.2)\n2\n    1  1.00  2.00\n    2  abc   3.00\n    0  0.00  0.00\nA       B\nR01     R02\n";
  }
  std::ofstream(run.folder / "few.dta") << "few samples\n(I5,1F6.2)\n1\n    1  1.00\n    3  2.00\n    0  0.00\nMoisture\nR01     R02     R03\n";
  run.project.SetModified(false);
  dialogs.file = "bad.dta";
  EXPECT_FALSE(commands.Execute(cmd::kImportDataFile));
  EXPECT_FALSE(run.project.IsModified());
  const std::string refused = "Cannot import the data file " + (run.folder / "bad.dta").string() + ": ";
  ASSERT_FALSE(run.shell.shown.empty());
  EXPECT_EQ(run.shell.shown.back().rfind(refused, 0), 0u) << run.shell.shown.back();
  EXPECT_GT(run.shell.shown.back().size(), refused.size()) << "the reader's reason";
  EXPECT_TRUE(ProjectLogHas(run.project, refused, kLogFailure));

  dialogs.file = "few.dta";
  dialogs.check = {true};
  ASSERT_TRUE(commands.Execute(cmd::kImportDataFile)) << run.shell.shown.back();
  EXPECT_TRUE(ProjectLogHas(run.project, "Variables imported from " + (run.folder / "few.dta").string(), kLogSkipped));
  EXPECT_TRUE(ProjectLogHas(run.project, "2 of the project's 30 samples matched", kLogSkipped));
  ASSERT_TRUE(commands.Execute(cmd::kImportDataFile));
  EXPECT_TRUE(ProjectLogHas(run.project, "\"Moisture\" is imported already: the new variable is named \"Moisture#2\"", kLogSkipped));
  int id = 0;
  EXPECT_TRUE(run.project.GetImportedCollection().FindByName("Moisture#2", id));

  // A read the user cancels imports nothing, logs nothing and says nothing.
  run.project.SetModified(false);
  const auto variables = run.project.GetImportedCollection().GetVariableCount();
  const auto entries = run.project.GetLogDoc()->GetEntries().size();
  const auto shown = run.shell.shown.size();
  run.shell.cancelLongWork = true;
  EXPECT_FALSE(commands.Execute(cmd::kImportDataFile));
  run.shell.cancelLongWork = false;
  EXPECT_FALSE(run.project.IsModified());
  EXPECT_EQ(run.project.GetImportedCollection().GetVariableCount(), variables);
  EXPECT_EQ(run.project.GetLogDoc()->GetEntries().size(), entries);
  EXPECT_EQ(run.shell.shown.size(), shown);
}
