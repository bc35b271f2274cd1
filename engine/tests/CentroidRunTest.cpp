// The centroids of the environmental variables (SOL section CenE) in whole runs in which a
// variable is left out: dropped for negligible variance, deleted or moved to the covariables
// in the next-analysis dialogue, not chosen by forward selection, or a constant supplementary
// variable; the variable left out
// first, in the middle and last. Each centroid must be the weighted mean of the sample scores
// written before it, each sample weighted by its weight and its value of the variable.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DataFileReading.h"
#include "tests/TypedRun.h"

namespace {

using Scores = std::map<int, std::vector<double>>;  // item number -> four scores
using Columns = std::map<int, std::vector<double>>;  // variable number -> its value in each sample

constexpr int kValleyVariables = 7;

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The valley environmental file with a constant column (every value 5) at `position` (1-8).
std::string withConstantColumn(int position) {
  const std::vector<std::string> in = lines(testfolder::read(std::string(GRADIX_EXAMPLES_DIR) + "/valley_env.dta"));
  std::string out = in[0] + "\n(I5,8F6.2)\n8\n";
  const auto at = static_cast<std::size_t>(5 + 6 * (position - 1));
  for (std::size_t k = 3; k < in.size(); ++k) {
    std::string line = in[k];
    const bool labels = k >= in.size() - 4;
    if (k == in.size() - 4) {
      line.resize(8 * kValleyVariables, ' ');
      line.insert(static_cast<std::size_t>(8 * (position - 1)), "Constant");
    }
    else if (!labels) line.insert(at, line.starts_with("    0") ? "  0.00" : "  5.00");
    out += line + "\n";
  }
  return out;
}

// Values of a data file by variable number (1-based columns) over its samples in file order.
Columns columnsOf(const std::string& path) {
  const datafile::DataTable t = datafile::readDataTable(path);
  Columns c;
  for (int j = 0; j < t.info.nVariables; ++j)
    for (std::size_t i = 0; i < t.sampleNumbers.size(); ++i) c[j + 1].push_back(t.value(i, static_cast<std::size_t>(j)));
  return c;
}

// An occurrence of a SOL section (0 the first), rows by item number.
Scores sectionScores(const std::string& sol, const std::string& name, std::size_t occurrence) {
  Scores s;
  for (const auto& fields : typedrun::solRows(sol, name, occurrence)) {
    std::vector<double> v;
    for (std::size_t k = 2; k < 6; ++k) v.push_back(std::stod(fields[k]));
    s[std::stoi(fields[0])] = v;
  }
  return s;
}

// The sample weights of a CCA: the sample totals of the species data over the grand total.
std::vector<double> sampleWeights() {
  const Columns species = columnsOf(std::string(GRADIX_EXAMPLES_DIR) + "/valley_species.dta");
  std::vector<double> p(species.begin()->second.size(), 0.0);
  double total = 0.0;
  for (const auto& [number, column] : species)
    for (std::size_t i = 0; i < p.size(); ++i) {
      p[i] += column[i];
      total += column[i];
    }
  for (double& v : p) v /= total;
  return p;
}

// Each centroid against the weighted mean of the sample scores; `expected` lists the variable
// numbers that must have one.
void expectCentroidsOfSamples(const Scores& centroids, const Scores& samples, const Columns& variables,
                              const std::vector<int>& expected) {
  const std::vector<double> p = sampleWeights();
  ASSERT_EQ(samples.size(), p.size());
  std::vector<int> numbers;
  for (const auto& [number, c] : centroids) numbers.push_back(number);
  EXPECT_EQ(numbers, expected);
  for (const auto& [number, c] : centroids) {
    const std::vector<double>& values = variables.at(number);
    for (std::size_t k = 0; k < 4; ++k) {
      double sum = 0.0, weight = 0.0, scale = 0.0;
      for (const auto& [i, score] : samples) {
        const double w = p[static_cast<std::size_t>(i - 1)] * values[static_cast<std::size_t>(i - 1)];
        sum += w * score[k];
        weight += w;
        scale = std::max(scale, std::fabs(score[k]));
      }
      EXPECT_NEAR(c[k], sum / weight, 1e-3 * scale) << "variable " << number << ", axis " << k + 1;
    }
  }
}

std::vector<int> numbersWithout(int total, int left) {
  std::vector<int> v;
  for (int j = 1; j <= total; ++j)
    if (j != left) v.push_back(j);
  return v;
}

// A CCA of the valley data with the environmental file `env`, answered up to the question of
// what comes next.
std::string firstCca(const std::string& env) {
  return "0\n\n0\nvalley_species.dta\n\n" + env + "\nrun.out\nrun.sol\n5\n0\n2\n3\n0\n0\n0\n0\n\n\n0\n0\n\n";
}

typedrun::Run runIn(const std::string& typed, const std::string& extraFile = "") {
  const auto folder = typedrun::exampleFolder();
  if (!extraFile.empty()) testfolder::write(folder / "extra.dta", extraFile);
  typedrun::Run r = typedrun::run(typed, {}, folder);
  EXPECT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
  return r;
}

const int kPositions[] = {1, 4, 8};          // of the constant column among eight
const int kValleyPositions[] = {1, 4, 7};    // of a variable among the valley's seven

TEST(CentroidRun, AVariableOfNegligibleVarianceLeavesTheOthersCentroidsAtTheirSamples) {
  for (int position : kPositions) {
    SCOPED_TRACE("constant variable " + std::to_string(position));
    const typedrun::Run r = runIn(firstCca("extra.dta") + "0\n", withConstantColumn(position));
    EXPECT_NE(r.outcome.output.find("has negligible variance"), std::string::npos);
    const std::string sol = r.file("run.sol");
    expectCentroidsOfSamples(sectionScores(sol, "CenE", 0), sectionScores(sol, "Samp", 0),
                             columnsOf((r.folder / "extra.dta").string()), numbersWithout(8, position));
  }
}

TEST(CentroidRun, AVariableDeletedOrMovedToTheCovariablesLeavesTheOthersCentroidsAtTheirSamples) {
  const Columns valley = columnsOf(std::string(GRADIX_EXAMPLES_DIR) + "/valley_env.dta");
  for (const bool moved : {false, true})
    for (int position : kValleyPositions) {
      SCOPED_TRACE((moved ? "moved " : "deleted ") + std::to_string(position));
      const std::string v = std::to_string(position) + "\n0\n";
      const typedrun::Run r = runIn(firstCca("valley_env.dta") + "1\n0\n" + (moved ? v + "0\n" : "0\n" + v) + "0\n\n0\n");
      const std::string sol = r.file("run.sol");
      expectCentroidsOfSamples(sectionScores(sol, "CenE", 1), sectionScores(sol, "Samp", 1), valley,
                               numbersWithout(kValleyVariables, position));
    }
}

TEST(CentroidRun, VariablesLeftOutByForwardSelectionLeaveTheOthersCentroidsAtTheirSamples) {
  const Columns valley = columnsOf(std::string(GRADIX_EXAMPLES_DIR) + "/valley_env.dta");
  // Left out: the first variable, one in the middle, and the last (with one before it).
  const std::vector<std::vector<int>> selections = {{2, 3, 4, 5, 6}, {1, 2, 3, 5, 6}, {1, 2, 3, 4, 6}};
  for (const std::vector<int>& selected : selections) {
    std::string steps;
    for (int v : selected) steps += std::to_string(v) + "\n";
    SCOPED_TRACE("selected " + steps);
    const typedrun::Run r = runIn("0\n\n0\nvalley_species.dta\n\nvalley_env.dta\nrun.out\nrun.sol\n5\n1\n2\n3\n0\n0\n0\n0\n\n\n0\n0\n0\n" +
                                  steps + "0\n0\n\n0\n");
    const std::string sol = r.file("run.sol");
    expectCentroidsOfSamples(sectionScores(sol, "CenE", 0), sectionScores(sol, "Samp", 0), valley, selected);
  }
}

TEST(CentroidRun, AConstantSupplementaryVariableLeavesTheOthersCentroidsAtTheirSamples) {
  for (const char* answer : {"2", "3"})
    for (int position : kPositions) {
      SCOPED_TRACE(std::string("answer ") + answer + ", constant variable " + std::to_string(position));
      const typedrun::Run r = runIn(firstCca("valley_env.dta") + answer + "\nextra.dta\n0\n0\n0\n\n0\n",
                                    withConstantColumn(position));
      const std::string sol = r.file("run.sol");
      expectCentroidsOfSamples(sectionScores(sol, "CenE", 1), sectionScores(sol, "Samp", 0),
                               columnsOf((r.folder / "extra.dta").string()), numbersWithout(8, position));
    }
}

}  // namespace
