// Values that are zero by construction leave the engine as zero: the correlations, biplot
// scores and centroids of the environmental variables on the axes after the canonical axes
// that use up the variables' space, which are orthogonal to them. Rounding of their sums is no
// value to be written with four significant digits, nor drawn as an arrow. The same analysis in
// other units keeps every other value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/BothOutputsIni.h"
#include "tests/EngineRunFolder.h"
#include "tests/ExampleTables.h"
#include "tests/ProcessRun.h"
#include "tests/TableRun.h"
#include "testing/TempFolder.h"
#include "tests/TypedRun.h"

namespace {

using tablerun::Rows;

const char* const kVariableSectionTags[] = {"CorE", "BipE", "CenE"};

Rows inUnitsOf(Rows rows, double factor) {
  for (auto& row : rows)
    for (double& v : row) v *= factor;
  return rows;
}

Rows keptColumns(const Rows& rows, const std::vector<std::size_t>& kept) {
  Rows out;
  for (const auto& row : rows) {
    std::vector<double> values;
    for (std::size_t j : kept) values.push_back(row[j]);
    out.push_back(values);
  }
  return out;
}

// Every result table to both the print file and the SOL file (tabbed).
EngineRun analyseWithBothOutputs(const Rows& species, const Rows& env, const Rows& cov, const std::string& analysis) {
  const std::filesystem::path folder = testfolder::fresh();
  testfolder::write(folder / "GRADIX.INI", bothoutputs::iniFile(1));
  testfolder::write(folder / "species.dta", tablerun::freeFile(species));
  testfolder::write(folder / "env.dta", tablerun::freeFile(env));
  if (!cov.empty()) testfolder::write(folder / "cov.dta", tablerun::freeFile(cov));
  const std::string typed = std::string("0\n\n0\nspecies.dta\n") + (cov.empty() ? "\n" : "cov.dta\n") +
                            "env.dta\nrun.out\nrun.sol\n" + analysis + "\n";
  return EngineRun{testprocess::run(GRADIX_PROGRAM, {}, typed, folder.string(), {"GRADIXINI="}), folder};
}

// The summary row of a tabbed SOL section: the four values after its label.
std::vector<double> solSummaryValues(const std::string& sol, const std::string& tag) {
  std::istringstream in(sol.substr(sol.find(" " + tag + ": ")));
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> fields = typedrun::tabFields(line);
    if (fields.size() >= 6 && fields[0].empty() && !fields[1].empty()) {
      std::vector<double> values;
      for (std::size_t k = 2; k < 6; ++k) values.push_back(fields[k].empty() ? 0.0 : std::stod(fields[k]));
      return values;
    }
  }
  return {};
}

// The four scaled integers of each row of a print-file section, as written.
std::vector<std::vector<std::string>> printedScaledRows(const std::string& print, const std::string& tag) {
  const std::size_t at = print.find(" " + tag + ": ");
  if (at == std::string::npos) return {};
  const std::regex row(R"(^\s+\d+  .{8}\s*(\S+)\s+(\S+)\s+(\S+)\s+(\S+)\s*!)");
  std::istringstream in(print.substr(at));
  std::vector<std::vector<std::string>> rows;
  std::string line;
  for (int heading = 0; heading < 4 && std::getline(in, line); ++heading) {
  }
  for (std::smatch m; std::getline(in, line) && std::regex_search(line, m, row);)
    rows.push_back({m.str(1), m.str(2), m.str(3), m.str(4)});
  return rows;
}

struct OrthogonalCase {
  const char* what;
  const char* analysis;                // with the canonical axes of a hybrid analysis
  std::vector<std::size_t> variables;  // columns of the example's environmental data
  bool covariables;
  std::size_t spanned;  // the axes not orthogonal to the variables
};

TEST(RoundingZeroRun, VariablesOnAxesOrthogonalToThemAreZeroInEveryOutputAndUnits) {
  const engine::TableRows species = engine::exampleRows("valley_species.dta");
  const engine::TableRows env = engine::exampleRows("valley_env.dta");
  const engine::TableRows cov = engine::exampleRows("valley_cov.dta");
  // Moisture, and Moisture with pH: one and two canonical axes, the other axes residual. A
  // hybrid analysis with fewer canonical axes than variables leaves its later axes related.
  const OrthogonalCase cases[] = {
      {"CCA, one variable", "5", {0}, false, 1},
      {"CCA, two variables", "5", {0, 2}, false, 2},
      {"RDA, one variable", "2", {0}, false, 1},
      {"RDA, two variables", "2", {0, 2}, false, 2},
      {"partial CCA, two variables", "5", {0, 2}, true, 2},
      {"hybrid CCA, one canonical axis of three variables", "6\n1", {0, 1, 2}, false, 4},
      // The square of the first axis, put in the space of the two variables, uses it up.
      {"DCCA by polynomials, two variables", "8\n2", {0, 2}, false, 1},
  };
  for (const OrthogonalCase& c : cases) {
    const std::size_t q = c.variables.size();
    std::vector<Rows> unitRows;  // per section, the rows of the run in units 1
    for (double units : {1.0, 1e-9, 1e9}) {
      SCOPED_TRACE(std::string(c.what) + " in units " + std::to_string(units));
      const EngineRun r = analyseWithBothOutputs(inUnitsOf(species, units), inUnitsOf(keptColumns(env, c.variables), units),
                                  c.covariables ? cov : Rows{}, c.analysis);
      ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
      const std::string sol = r.file("run.sol"), print = r.file("run.out");
      for (std::size_t s = 0; s < std::size(kVariableSectionTags); ++s) {
        const std::string tag = kVariableSectionTags[s];
        const Rows rows = tablerun::solSection(sol, tag);
        const std::vector<std::vector<std::string>> printed = printedScaledRows(print, tag);
        ASSERT_EQ(rows.size(), q) << tag;
        ASSERT_EQ(printed.size(), q) << tag << "\n" << print;
        for (std::size_t j = 0; j < q; ++j)
          for (std::size_t k = 0; k < 4; ++k) {
            if (k < c.spanned) {
              EXPECT_NE(rows[j][k], 0.0) << tag << " variable " << j + 1 << " axis " << k + 1;
            } else {
              EXPECT_EQ(rows[j][k], 0.0) << tag << " variable " << j + 1 << " axis " << k + 1;
              EXPECT_EQ(printed[j][k], "0") << tag << " variable " << j + 1 << " axis " << k + 1;
            }
          }
        if (units == 1.0) {
          unitRows.push_back(rows);
          continue;
        }
        // Each axis in the units of its own column: four significant digits of its largest value.
        for (std::size_t k = 0; k < c.spanned; ++k) {
          double here = 0.0, there = 0.0;
          for (std::size_t j = 0; j < q; ++j) {
            here = std::max(here, std::fabs(rows[j][k]));
            there = std::max(there, std::fabs(unitRows[s][j][k]));
          }
          for (std::size_t j = 0; j < q; ++j)
            EXPECT_NEAR(rows[j][k] / here, unitRows[s][j][k] / there, 1e-3)
                << tag << " variable " << j + 1 << " axis " << k + 1;
        }
      }
      // Nothing of the variables is extracted by, or related to, an axis orthogonal to them.
      const std::vector<double> extracted = solSummaryValues(sol, "CorE"), relation = solSummaryValues(sol, "BipE");
      ASSERT_EQ(extracted.size(), 4u);
      ASSERT_EQ(relation.size(), 4u);
      for (std::size_t k = c.spanned; k < 4; ++k) {
        EXPECT_EQ(extracted[k], 0.0) << "axis " << k + 1;
        EXPECT_EQ(relation[k], 0.0) << "axis " << k + 1;
      }
    }
  }
}

}  // namespace
