// Forward selections on generated data, down to rankings of one candidate, exact ties and
// effects that two decimals would read as zero: the engine's print file and the summary read
// from it, held against vegan's selection of the same data (reference/
// generated_selections_reference.R generates it by the same integer rule).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "datafilewriter/DataFileWriter.h"
#include "files/SafeFileWriter.h"
#include "project/GradwinProjectSettings.h"
#include "run/PrintfText.h"
#include "run/SelectionLog.h"
#include "run/SelectionSummary.h"
#include "run/tests/EngineProjects.h"
#include "testing/ReferenceLines.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace gradwin::run;

using Table = std::vector<std::vector<double>>;  // sample by sample

// A case's data, drawn as the reference script draws it: integers from a multiplicative
// congruential generator, which both compute exactly.
struct GeneratedCase {
  Table species, env;

  explicit GeneratedCase(std::int64_t k) : state(k) {
    for (int w = 0; w < 3; ++w) draw();
    const int n = 8 + draw(13), m = 4 + draw(5), p = 2 + draw(4);
    const bool tie = k % 4 == 0 && p >= 3;
    species.assign(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(m)));
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= m; ++j) {
        const int peak = (j - 1) * n / (m - 1);
        species[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] =
            std::max(0, 6 - std::abs(i - peak)) + draw(3) + (i % m == j - 1 ? 1 : 0);
      }
    env.assign(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(p)));
    for (int i = 1; i <= n; ++i) {
      std::vector<double>& row = env[static_cast<std::size_t>(i - 1)];
      row[0] = i + draw(4);
      for (int v = 2; v <= p; ++v)
        row[static_cast<std::size_t>(v - 1)] = tie && v == p ? 2 * row[static_cast<std::size_t>(v - 2)] + 1 : draw(50);
    }
  }

 private:
  std::int64_t state;
  std::int64_t draw() { return state = state * 48271 % 2147483647; }
  int draw(int below) { return static_cast<int>(draw() % below); }
};

void writeTable(const fs::path& path, const Table& rows, const std::string& prefix) {
  std::vector<std::string> variables, samples;
  for (std::size_t v = 1; v <= rows.front().size(); ++v) variables.push_back(prefix + std::to_string(v));
  for (std::size_t i = 1; i <= rows.size(); ++i) samples.push_back("S" + std::to_string(i));
  const datafile::TableToWrite table{static_cast<int>(rows.size()), static_cast<int>(variables.size()), &variables,
                                     &samples, [&](int i, int v) {
                                       return rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(v)];
                                     }};
  datafile::ValueField field;
  ASSERT_EQ(datafile::valueFieldFor(table, field), "");
  platform::SafeFileWriter out(path.string());
  ASSERT_EQ(datafile::writeFullFormat(out, "generated", table, field), "");
  ASSERT_TRUE(out.commit());
}

// The print file of the engine's selection of every candidate, without tests, in a CCA.
std::string selectionPrintFile(const GeneratedCase& c) {
  const fs::path folder = testfolder::fresh();
  writeTable(folder / "gen_species.dta", c.species, "Sp");
  writeTable(folder / "gen_env.dta", c.env, "V");
  gradwin::ProjectSettings s;
  s.speciesFile = "gen_species.dta";
  s.solFile = "gen.sol";
  s.nSpecies = static_cast<int>(c.species.front().size());
  s.nSamples = static_cast<int>(c.species.size());
  s.envFile = "gen_env.dta";
  s.nEnv = static_cast<int>(c.env.front().size());
  s.analysisType = 5;
  s.scalingCode = 6;
  s.forwardSelection = true;
  s.autoSelection = true;
  s.bestK = -1;
  s.permutationTest = false;
  return runtest::consolePrintFile(s, folder);
}

// Each step's ranking as printed: the fit as written on each candidate's line, by number.
struct PrintedRanking {
  std::map<int, std::string> fits;
  int added = 0;
};

std::vector<PrintedRanking> printedRankings(const std::string& print) {
  std::vector<PrintedRanking> steps;
  std::istringstream in(print);
  bool listing = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("    N     Name Extra fit")) {
      steps.emplace_back();
      listing = true;
    } else if (listing && line.size() > 16 && std::atoi(line.substr(0, 5).c_str()) > 0) {
      steps.back().fits[std::atoi(line.substr(0, 5).c_str())] = line.substr(line.find_first_not_of(' ', 16));
    } else if (!line.empty()) {
      listing = false;
      if (line.starts_with(" Environmental variable") && line.ends_with("added to model") && !steps.empty())
        steps.back().added = std::atoi(line.substr(23).c_str());
    }
  }
  return steps;
}

double numberOf(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// Half a unit of the last decimal shown.
double halfUnit(const std::string& text) {
  const std::size_t point = text.find('.');
  return point == std::string::npos ? 0.5 : 0.5 * std::pow(10.0, -static_cast<double>(text.size() - point - 1));
}

bool readsAsZero(const std::string& text) { return numberOf(text) == 0.0; }

// Each selection's steps are vegan's: its variables in its order. The summary and its copy
// show each effect right to its decimals, no effect as zero that is not zero at six decimals,
// and every two effects that differ at six decimals apart and in vegan's order; the print
// file's rankings show the variable each step adds with its fit, and no fit as zero. The
// generated cases reach each edge: a ranking of one candidate, a tie, effects two decimals read
// as zero, and rankings that print the fit added with fewer decimals than tell the steps apart.
TEST(GeneratedSelections, TheSummaryAndTheRankingsTellVegansEffectsApart) {
  std::ifstream kept(MODELS_REFERENCE_DIR "/generated_selections_reference.txt");
  const models::testing::ReferenceTable reference = models::testing::ReadReferenceTable(kept, "step");
  std::map<int, std::vector<std::pair<int, double>>> vegan;  // by case: variable and effect
  for (const std::vector<double>& step : reference.cases)
    vegan[static_cast<int>(step[0])].push_back({static_cast<int>(step[1]), step[2]});
  ASSERT_EQ(vegan.size(), 40u);
  int loneCandidates = 0, ties = 0, zeroAtTwo = 0, rankedCoarser = 0;
  for (const auto& [k, steps] : vegan) {
    SCOPED_TRACE("case " + std::to_string(k));
    const GeneratedCase c(k);
    const std::string print = selectionPrintFile(c);
    const auto log = parseSelectionLog(print, false, static_cast<int>(c.env.front().size()));
    ASSERT_TRUE(log) << print;
    const SummaryTable table = conditionalTable(*log, false);
    ASSERT_EQ(table.rows.size(), steps.size()) << print;
    const std::string copied = summaryClipboardText(*log, false);
    for (std::size_t a = 0; a < steps.size(); ++a) {
      const auto& [variable, effect] = steps[a];
      const std::string& shown = table.rows[a][2];
      SCOPED_TRACE("step " + std::to_string(a + 1) + " shows " + shown + ", vegan " + printfText("%.10g", effect));
      EXPECT_EQ(table.rows[a][1], std::to_string(variable) + " ");
      EXPECT_NE(copied.find("\nV" + std::to_string(variable) + "\t" + std::to_string(variable) + "\t" + shown + "\n"),
                std::string::npos)
          << copied;
      EXPECT_NEAR(numberOf(shown), effect, halfUnit(shown) + 1e-9);
      EXPECT_EQ(readsAsZero(shown), printfText("%.6f", effect) == "0.000000");
      zeroAtTwo += printfText("%.2f", effect) == "0.00";
      for (std::size_t b = 0; b < steps.size(); ++b) {
        const double other = steps[b].second;
        if (printfText("%.6f", effect) == printfText("%.6f", other)) continue;
        EXPECT_EQ(numberOf(shown) > numberOf(table.rows[b][2]), effect > other) << "against step " << b + 1;
      }
    }
    const std::vector<PrintedRanking> rankings = printedRankings(print);
    ASSERT_GE(rankings.size(), steps.size());
    for (std::size_t a = 0; a < steps.size(); ++a) {
      const PrintedRanking& r = rankings[a];
      ASSERT_EQ(r.added, steps[a].first) << print;
      for (const auto& [number, fit] : r.fits) EXPECT_FALSE(readsAsZero(fit)) << "variable " << number << " reads " << fit;
      const std::string& added = r.fits.at(r.added);
      EXPECT_NEAR(numberOf(added), steps[a].second, halfUnit(added) + 1e-9);
      rankedCoarser += halfUnit(added) > halfUnit(table.rows[a][2]);
      loneCandidates += r.fits.size() == 1;
      std::vector<std::string> fits;
      for (const auto& [number, fit] : r.fits) fits.push_back(fit);
      std::sort(fits.begin(), fits.end());
      ties += std::adjacent_find(fits.begin(), fits.end()) != fits.end();
    }
  }
  EXPECT_GT(loneCandidates, 0);
  EXPECT_GT(ties, 0);
  EXPECT_GT(zeroAtTwo, 0);
  EXPECT_GT(rankedCoarser, 0);
}

TEST(GeneratedSelections, TheScriptGivesTheKeptNumbers) {
  if (!models::testing::RHasPackage("vegan")) GTEST_SKIP() << "Rscript or its vegan package is not installed";
  models::testing::ExpectRerunMatches("generated_selections_reference");
}

}  // namespace
