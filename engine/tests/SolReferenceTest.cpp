// Every table of the SOL file against an independent computation: the console program runs
// PCA, RDA, CA, CCA, partial CCA, DCA and DCCA by polynomials of the example data (with the
// dummies of a factor)
// and passive analyses of supplementary variables, and each section is held against vegan and
// weighted regressions in R (reference/sol_reference.R, numbers kept in
// reference/sol_reference.txt); the t-value biplot is read as its user reads it, each species'
// t-value of each variable, against the weighted regression of the species (in an
// unconstrained analysis, of its fit by the four axes) on the variables.
// Within one SOL file the centroids must be the weighted means of their samples' own scores,
// the biplot scores the inter-set correlations times the standard deviation of the axis, and
// the regressions, tolerances and heterogeneities those of the file's own scores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "DataFileReading.h"
#include "testing/ReferenceLines.h"
#include "tests/TypedRun.h"

namespace {

namespace fs = std::filesystem;
using models::testing::Line;

// One row of a SOL section: its values as printed, in order (axes, then extra columns).
using SolRow = std::vector<std::string>;
using Matrix = std::vector<std::vector<double>>;

struct Kind {
  const char* name;      // as in the reference lines
  const char* base;      // the analysis whose sample scores fix the signs of the axes
  const char* analysis;  // the analysis number typed
  bool covariables;
  int passiveAnswer;          // 0, or the next-analysis answer of a passive pass
  const char* passiveFile;    // its file of supplementary variables
};

const Kind kKinds[] = {
    {"pca", "pca", "1", false, 0, ""},   {"rda", "rda", "2", false, 0, ""},
    {"ca", "ca", "4", false, 0, ""},     {"cca", "cca", "5", false, 0, ""},
    {"pcca", "pcca", "5", true, 0, ""},  {"dca", "dca", "7", false, 0, ""},
    {"ca+3", "ca", "4", false, 3, "env.dta"}, {"cca+2", "cca", "5", false, 2, "valley_env.dta"},
    {"dcca", "dcca", "8", false, 0, ""},
};

// Sections whose axes carry the arbitrary sign of the axis.
bool signedSection(const std::string& section) {
  return section != "Tol" && section != "Het" && section != "CFit" && section != "SqRL" && section != "StBi";
}

// The rows of occurrence `occurrence` (0-based) of a section, without the item number and label.
std::vector<SolRow> solSection(const std::string& sol, const std::string& tag, std::size_t occurrence) {
  std::vector<SolRow> rows;
  for (const auto& fields : typedrun::solRows(sol, tag, occurrence)) rows.emplace_back(fields.begin() + 2, fields.end());
  return rows;
}

Matrix numbers(const std::vector<SolRow>& rows) {
  Matrix m;
  for (const SolRow& row : rows) {
    std::vector<double> v;
    for (const std::string& f : row) v.push_back(std::strtod(f.c_str(), nullptr));
    m.push_back(v);
  }
  return m;
}

// Half a unit of the last digit printed.
double rounding(const std::string& printed) {
  const auto dot = printed.find('.');
  return dot == std::string::npos ? 0.5 : 0.5 * std::pow(10.0, -static_cast<double>(printed.size() - dot - 1));
}

// The reference lines, by kind and section.
std::map<std::string, std::map<std::string, Matrix>> referenceTables(const std::string& name = "sol_reference") {
  std::ifstream file(MODELS_REFERENCE_DIR "/" + name + ".txt");
  std::map<std::string, std::map<std::string, Matrix>> tables;
  for (const Line& line : models::testing::ReadLines(file))
    tables[line[0]][line[1]].push_back(models::testing::Numbers(line, 3));
  return tables;
}

// The SOL file of one kind of analysis, run on the examples with the reference's variables.
std::string runKind(const Kind& k) {
  const fs::path folder = typedrun::exampleFolder();
  fs::copy_file(fs::path(MODELS_REFERENCE_DIR) / "sol_reference_env.dta", folder / "env.dta");
  const std::string typed = std::string("0\n\n0\nvalley_species.dta\n") + (k.covariables ? "valley_cov.dta\n" : "\n") +
                            "env.dta\nrun.out\nrun.sol\n" + k.analysis + "\n";
  const typedrun::Run first = typedrun::run(typed, {}, folder);
  EXPECT_EQ(first.outcome.exitStatus, 0) << first.outcome.output;
  if (k.passiveAnswer == 0) return first.file("run.sol");
  const typedrun::Run r = typedrun::replay(
      folder, "  " + std::to_string(k.passiveAnswer) + " = stop, more analyses, other env. data?\n" +
                  typedrun::conName(k.passiveFile, "file with supplementary environm") +
                  "  0 = select/delete of environmental variables\n"
                  "    0     0  = product of environmental variables\n"
                  "  4 = output of correlations?\n"
                  "  2  2  2  2  2  2  2  2 = ordination output\n");
  EXPECT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
  return r.file("run.sol");
}

// Per axis, the sign that turns R's sample scores into the engine's.
std::vector<double> axisSigns(const Matrix& engine, const Matrix& r) {
  std::vector<double> signs(r.front().size(), 1.0);
  for (std::size_t k = 0; k < signs.size(); ++k) {
    double dot = 0.0;
    for (std::size_t i = 0; i < r.size(); ++i) dot += engine[i][k] * r[i][k];
    signs[k] = dot < 0.0 ? -1.0 : 1.0;
  }
  return signs;
}

// A table as printed: the values, and half a unit of the last digit of each.
struct Printed {
  Matrix values, rounding;
};

Printed printed(const std::vector<SolRow>& rows) {
  Printed p{numbers(rows), {}};
  for (const SolRow& row : rows) {
    std::vector<double> r;
    for (const std::string& f : row) r.push_back(rounding(f));
    p.rounding.push_back(r);
  }
  return p;
}

// The t-value biplot as its reader reads it: per species, the t-value of each variable
// (2 s.e / |s|^2, s the species' point and e the variable's), then the two percentages.
Printed tValuesRead(const std::string& sol, std::size_t occurrence) {
  const Matrix species = numbers(solSection(sol, "StBi", occurrence));
  const Matrix variables = numbers(solSection(sol, "EtBi", occurrence));
  Printed p;
  for (const auto& s : species) {
    double size = 0.0;
    for (std::size_t k = 0; k < 4; ++k) size += s[k] * s[k];
    std::vector<double> row;
    for (const auto& e : variables) {
      double dot = 0.0;
      for (std::size_t k = 0; k < 4; ++k) dot += s[k] * e[k];
      row.push_back(2.0 * dot / size);
    }
    row.insert(row.end(), s.begin() + 4, s.begin() + 6);
    p.values.push_back(row);
    std::vector<double> r(variables.size(), 0.0);
    r.insert(r.end(), 2, 0.005);
    p.rounding.push_back(r);
  }
  return p;
}

// The engine's iteration stops an axis once its residual is below 1e-6, in units of the
// eigenvalues. The axis's unit score vector then leans towards each other axis b by at most
// residual / |lambda_a - lambda_b|, which counts only for its neighbours: column a of a table
// of axes may be off by that times the scale of column b (the scale of the fifth axis is kept
// beside the table; a constrained analysis has no fifth axis). A table of the space of axes
// 1..a (cumulative fits and residuals, the t-values read off the biplot of four axes) may be
// off by residual / (lambda_a - lambda_a+1) of its own scale. The CA of the examples has
// lambda_4 - lambda_5 = 0.00063: its fourth axis may lean towards the fifth by 0.16 %.
constexpr double kStopResidual = 1e-6;

double columnScale(const Matrix& table, std::size_t c) {
  double scale = 0.0;
  for (const auto& row : table) scale = std::max(scale, std::fabs(row[c]));
  return scale;
}

// How far the space of the first `axes` axes is determined (0 without eigenvalues).
double spaceUncertainty(const std::vector<double>& eigenvalues, std::size_t axes) {
  if (axes == 0 || eigenvalues.size() <= axes) return 0.0;
  return kStopResidual / (eigenvalues[axes - 1] - eigenvalues[axes]);
}

// Per column of a section, how far the stop of the iteration may leave the engine's numbers.
std::vector<double> convergenceBounds(const std::string& section, const Matrix& want, const Matrix* fifthAxis,
                                      const std::vector<double>& eigenvalues) {
  const std::size_t columns = want.front().size();
  std::vector<double> bounds(columns, 0.0);
  if (eigenvalues.size() < 5) return bounds;
  for (std::size_t c = 0; c < columns; ++c) {
    if (section == "StBi") {
      if (c + 2 < columns) bounds[c] = spaceUncertainty(eigenvalues, 4) * columnScale(want, c);
    } else if (c >= 4) {
      continue;
    } else if (section == "CFit" || section == "SqRL") {
      bounds[c] = spaceUncertainty(eigenvalues, c + 1) * columnScale(want, c);
    } else {
      for (const std::size_t b : {c - 1, c + 1}) {
        if (b > 4) continue;  // no axis before the first
        const double scale = b < 4 ? columnScale(want, b) : fifthAxis ? columnScale(*fifthAxis, 0) : 0.0;
        bounds[c] += kStopResidual / std::fabs(eigenvalues[c] - eigenvalues[b]) * scale;
      }
    }
  }
  return bounds;
}

void expectSectionMatches(const std::string& sol, const std::string& section, std::size_t occurrence,
                          const Matrix& want, const std::vector<double>& signs, const std::vector<double>& bounds) {
  SCOPED_TRACE(section);
  const Printed got = section == "StBi" ? tValuesRead(sol, occurrence) : printed(solSection(sol, section, occurrence));
  ASSERT_EQ(got.values.size(), want.size());
  for (std::size_t c = 0; c < want.front().size(); ++c) {
    const double scale = columnScale(want, c);
    const double sign = signedSection(section) && c < signs.size() ? signs[c] : 1.0;
    for (std::size_t i = 0; i < want.size(); ++i) {
      ASSERT_GT(got.values[i].size(), c);
      EXPECT_NEAR(got.values[i][c], sign * want[i][c], 1e-3 * scale + bounds[c] + got.rounding[i][c])
          << "row " << i + 1 << ", column " << c + 1;
    }
  }
}

// The self-checks within one SOL file: each centroid is the mean of the sample scores, each
// sample weighted by its weight (the WEIGHT column) and its value of the variable; without
// covariables and in a linear or unimodal analysis, each biplot score is the inter-set
// correlation times the weighted standard deviation of the axis's sample scores.
void expectSelfConsistent(const std::string& sol, const Kind& k, const std::string& variablesFile) {
  const std::size_t occurrence = k.passiveAnswer == 0 ? 0 : 1;
  const Matrix samples = numbers(solSection(sol, "Samp", 0));
  const Matrix centroids = numbers(solSection(sol, "CenE", occurrence));
  const datafile::DataTable env = datafile::readDataTable(variablesFile);
  ASSERT_EQ(env.sampleNumbers.size(), samples.size());
  ASSERT_EQ(centroids.size(), static_cast<std::size_t>(env.info.nVariables));
  for (std::size_t j = 0; j < centroids.size(); ++j)
    for (std::size_t a = 0; a < 4; ++a) {
      double sum = 0.0, weight = 0.0, scale = 0.0;
      for (std::size_t i = 0; i < samples.size(); ++i) {
        const double w = samples[i][4] * env.value(i, j);
        sum += w * samples[i][a];
        weight += w;
        scale = std::max(scale, std::fabs(samples[i][a]));
      }
      EXPECT_NEAR(centroids[j][a], sum / weight, 1e-3 * scale) << "centroid of variable " << j + 1 << ", axis " << a + 1;
    }
  if (k.covariables || std::string(k.base) == "dca") return;
  const Matrix correlations = numbers(solSection(sol, "CorE", occurrence));
  const Matrix biplot = numbers(solSection(sol, "BipE", occurrence));
  ASSERT_EQ(biplot.size(), correlations.size());
  for (std::size_t a = 0; a < 4; ++a) {
    double total = 0.0, mean = 0.0, square = 0.0;
    for (const auto& s : samples) {
      total += s[4];
      mean += s[4] * s[a];
    }
    mean /= total;
    for (const auto& s : samples) square += s[4] * (s[a] - mean) * (s[a] - mean);
    const double sd = std::sqrt(square / total);
    for (std::size_t j = 0; j < biplot.size(); ++j)
      EXPECT_NEAR(biplot[j][a], correlations[j][a] * sd, 1e-3 * sd + 1e-4)
          << "biplot score of variable " << j + 1 << ", axis " << a + 1;
  }
}

// Expects each value of a printed table within 1e-3 of its column's scale (and the rounding
// of print, and `floor`) of the value computed from other tables of the same file, in its first
// `columns`.
void expectTableFollows(const std::string& sol, const std::string& section, const Matrix& want,
                        std::size_t columns = std::numeric_limits<std::size_t>::max(), double floor = 0.0) {
  SCOPED_TRACE(section);
  const Printed got = printed(solSection(sol, section, 0));
  ASSERT_EQ(got.values.size(), want.size());
  for (std::size_t c = 0; c < std::min(columns, want.front().size()); ++c)
    for (std::size_t i = 0; i < want.size(); ++i)
      EXPECT_NEAR(got.values[i][c], want[i][c], 1e-3 * columnScale(want, c) + got.rounding[i][c] + floor)
          << "row " << i + 1 << ", column " << c + 1;
}

// The weighted regression of each axis of sample scores on the variables, by the normal
// equations: the fitted scores, the coefficients of the standardised variables, their
// t-values, and the variables' correlations with the axes (rows: variables; columns: axes).
struct AxisRegressions {
  Matrix fitted, standardised, tValues, correlations;
};

// With covariables, they join the regression after the variables.
AxisRegressions regressAxes(const Matrix& samples, const datafile::DataTable& env,
                            const datafile::DataTable* covariables = nullptr) {
  const std::size_t n = samples.size(), q = static_cast<std::size_t>(env.info.nVariables);
  const std::size_t p = q + 1 + (covariables ? static_cast<std::size_t>(covariables->info.nVariables) : 0);
  std::vector<double> w(n);
  double total = 0.0;
  for (std::size_t i = 0; i < n; ++i) total += w[i] = samples[i][4];
  const auto design = [&](std::size_t i, std::size_t j) {
    if (j == 0) return 1.0;
    return static_cast<double>(j <= q ? env.value(i, j - 1) : covariables->value(i, j - 1 - q));
  };
  // The inverse of X'WX by Gauss-Jordan elimination (the matrix is positive definite).
  Matrix a(p, std::vector<double>(2 * p, 0.0));
  for (std::size_t r = 0; r < p; ++r) {
    a[r][p + r] = 1.0;
    for (std::size_t c = 0; c < p; ++c)
      for (std::size_t i = 0; i < n; ++i) a[r][c] += w[i] * design(i, r) * design(i, c);
  }
  for (std::size_t k = 0; k < p; ++k) {
    const double pivot = a[k][k];
    for (double& v : a[k]) v /= pivot;
    for (std::size_t r = 0; r < p; ++r)
      if (r != k) {
        const double f = a[r][k];
        for (std::size_t c = 0; c < 2 * p; ++c) a[r][c] -= f * a[k][c];
      }
  }
  std::vector<double> mean(q, 0.0), sd(q, 0.0);
  for (std::size_t j = 0; j < q; ++j) {
    for (std::size_t i = 0; i < n; ++i) mean[j] += w[i] * env.value(i, j) / total;
    for (std::size_t i = 0; i < n; ++i) sd[j] += w[i] * std::pow(env.value(i, j) - mean[j], 2) / total;
    sd[j] = std::sqrt(sd[j]);
  }
  AxisRegressions r{Matrix(n, std::vector<double>(4)), Matrix(q, std::vector<double>(4)), Matrix(q, std::vector<double>(4)),
                    Matrix(q, std::vector<double>(4))};
  for (std::size_t k = 0; k < 4; ++k) {
    std::vector<double> xy(p, 0.0), b(p, 0.0);
    for (std::size_t j = 0; j < p; ++j)
      for (std::size_t i = 0; i < n; ++i) xy[j] += w[i] * design(i, j) * samples[i][k];
    for (std::size_t j = 0; j < p; ++j)
      for (std::size_t l = 0; l < p; ++l) b[j] += a[j][p + l] * xy[l];
    double residual = 0.0, axisMean = 0.0, axisSquares = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = 0; j < p; ++j) r.fitted[i][k] += b[j] * design(i, j);
      residual += w[i] * std::pow(samples[i][k] - r.fitted[i][k], 2);
      axisMean += w[i] * samples[i][k] / total;
    }
    for (std::size_t i = 0; i < n; ++i) axisSquares += w[i] * std::pow(samples[i][k] - axisMean, 2) / total;
    const double variance = residual / static_cast<double>(n - p);
    for (std::size_t j = 0; j < q; ++j) {
      r.standardised[j][k] = b[j + 1] * sd[j];
      r.tValues[j][k] = b[j + 1] / std::sqrt(variance * a[j + 1][p + j + 1]);
      double covariance = 0.0;
      for (std::size_t i = 0; i < n; ++i) covariance += w[i] * (env.value(i, j) - mean[j]) * (samples[i][k] - axisMean) / total;
      r.correlations[j][k] = covariance / (sd[j] * std::sqrt(axisSquares));
    }
  }
  return r;
}

// Tolerances of the species (rows of Spec) or heterogeneities of the samples (rows of Samp):
// the root of the abundance-weighted mean squared distance between the species' and the
// samples' scores on each axis.
Matrix spreads(const Matrix& samples, const Matrix& species, const datafile::DataTable& abundances, bool ofSpecies) {
  const std::size_t rows = ofSpecies ? species.size() : samples.size();
  Matrix spread(rows, std::vector<double>(4, 0.0));
  std::vector<double> weight(rows, 0.0);
  for (std::size_t i = 0; i < samples.size(); ++i)
    for (std::size_t j = 0; j < species.size(); ++j) {
      const double y = abundances.value(i, j);
      const std::size_t row = ofSpecies ? j : i;
      weight[row] += y;
      for (std::size_t k = 0; k < 4; ++k) spread[row][k] += y * std::pow(samples[i][k] - species[j][k], 2);
    }
  for (std::size_t row = 0; row < rows; ++row)
    for (double& v : spread[row]) v = std::sqrt(v / weight[row]);
  return spread;
}

TEST(SolReference, EverySectionOfEveryAnalysisAgreesWithR) {
  const auto tables = referenceTables();
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    const std::string sol = runKind(k);
    const Matrix engineSamples = numbers(solSection(sol, "Samp", 0));
    const Matrix& rSamples = tables.at(k.base).at("Samp");
    ASSERT_GE(engineSamples.size(), rSamples.size());
    const std::vector<double> signs = axisSigns(engineSamples, rSamples);
    ASSERT_TRUE(tables.contains(k.name));
    const auto& base = tables.at(k.base);
    const std::vector<double> eigenvalues = base.contains("Eig") ? base.at("Eig").front() : std::vector<double>{};
    const auto& kind = tables.at(k.name);
    for (const auto& [section, want] : kind) {
      if (section == "Eig" || section.ends_with("+5")) continue;
      const auto fifth = kind.find(section + "+5");
      const std::vector<double> bounds =
          convergenceBounds(section, want, fifth == kind.end() ? nullptr : &fifth->second, eigenvalues);
      // The t-value biplot, like the tables of signed axes but the scores, is the variables'.
      const bool ofTheAnalysis = section != "StBi" && (!signedSection(section) || section == "Samp" || section == "Spec");
      expectSectionMatches(sol, section, ofTheAnalysis || k.passiveAnswer == 0 ? 0 : 1, want, signs, bounds);
    }
  }
}

TEST(SolReference, CentroidsAndBiplotScoresFollowFromTheirOwnSolFile) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    const fs::path reference = fs::path(MODELS_REFERENCE_DIR);
    const std::string variables = std::string(k.passiveFile) == "valley_env.dta"
                                      ? (fs::path(GRADIX_EXAMPLES_DIR) / "valley_env.dta").string()
                                      : (reference / "sol_reference_env.dta").string();
    expectSelfConsistent(runKind(k), k, variables);
  }
}

TEST(SolReference, TheScriptGivesTheKeptNumbers) {
  if (std::system("command -v Rscript > /dev/null 2>&1") != 0) GTEST_SKIP() << "Rscript is not installed";
  models::testing::ExpectRerunMatches("more_axes_reference");
  if (!models::testing::RHasPackage("vegan")) GTEST_SKIP() << "vegan is not installed";
  models::testing::ExpectRerunMatches("variable_table_reference");
  models::testing::ExpectRerunMatches("sol_reference");
}


// Axes held by no independent computation (DCA's fourth, which vegan reaches by an iteration
// that stops at a residual five times the engine's) are held by the tables that follow from the
// scores: the linear combinations, regression coefficients, t-values and inter-set correlations
// of an unconstrained analysis are the weighted regression of the sample scores on the
// variables, and in unimodal analyses the tolerances and heterogeneities follow from the
// species and sample scores and the data.
TEST(SolReference, RegressionsAndSpreadsFollowFromTheScoresOfTheirSolFile) {
  const datafile::DataTable env = datafile::readDataTable(MODELS_REFERENCE_DIR "/sol_reference_env.dta");
  const datafile::DataTable species = datafile::readDataTable(GRADIX_EXAMPLES_DIR "/valley_species.dta");
  for (const Kind& k : kKinds) {
    // The constrained analyses are held by the table of every kind of analysis below.
    if (k.passiveAnswer != 0 || k.covariables || std::string(k.name) == "rda" || std::string(k.name) == "cca" ||
        std::string(k.name) == "dcca")
      continue;
    SCOPED_TRACE(k.name);
    const std::string sol = runKind(k);
    Matrix samples = numbers(solSection(sol, "Samp", 0));
    samples.resize(env.sampleNumbers.size());  // without the row of the origin
    const AxisRegressions r = regressAxes(samples, env);
    expectTableFollows(sol, "SamE", r.fitted);
    expectTableFollows(sol, "Regr", r.standardised);
    expectTableFollows(sol, "tVal", r.tValues);
    expectTableFollows(sol, "CorE", r.correlations);
    if (std::string(k.name) == "pca") continue;
    const Matrix speciesScores = numbers(solSection(sol, "Spec", 0));
    expectTableFollows(sol, "Tol", spreads(samples, speciesScores, species, true));
    expectTableFollows(sol, "Het", spreads(samples, speciesScores, species, false));
  }
}

// In every kind of analysis, each axis's coefficients (Regr), their t-values (tVal) and linear
// combinations (SamE) are those of the weighted regression of the axis's own sample scores on
// the variables (and covariables): in a DCCA detrended by polynomials, the scores of axes 2 and
// above are made orthogonal to the detrending terms after their regression. The unconstrained
// axes after the canonical ones of a constrained analysis are not regressed (their columns are
// 0): the hybrid analyses have two canonical axes, and six variables leave two after the terms
// of fourth-order polynomials.
TEST(SolReference, CoefficientsTValuesAndCombinationsAreTheRegressionOfEachAxis) {
  const struct {
    const char* name;
    const char* answers;  // the analysis number and what follows it
    bool covariables;
    std::size_t regressed;  // the axes regressed on the variables
  } cases[] = {
      {"PCA", "1\n", false, 4},
      {"RDA", "2\n", false, 4},
      {"hybrid RDA", "3\n", false, 2},
      {"CA", "4\n", false, 4},
      {"CCA", "5\n", false, 4},
      {"hybrid CCA", "6\n", false, 2},
      {"DCA", "7\n", false, 4},
      {"DCCA by segments", "8\n1\n", false, 4},
      {"DCCA by 2nd-order polynomials", "8\n2\n", false, 4},
      {"DCCA by 4th-order polynomials", "8\n4\n", false, 2},
      {"partial DCCA by polynomials", "8\n2\n", true, 4},
      {"hybrid DCCA by polynomials", "9\n2\n2\n", false, 2},
  };
  const fs::path variables = fs::path(MODELS_REFERENCE_DIR) / "regression_env.dta";
  const datafile::DataTable env = datafile::readDataTable(variables.string());
  const datafile::DataTable covariables = datafile::readDataTable(GRADIX_EXAMPLES_DIR "/valley_cov.dta");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = typedrun::exampleFolder();
    fs::copy_file(variables, folder / "env.dta");
    const typedrun::Run r = typedrun::run(std::string("0\n\n0\nvalley_species.dta\n") +
                                              (c.covariables ? "valley_cov.dta\n" : "\n") + "env.dta\nrun.out\nrun.sol\n" +
                                              c.answers,
                                          {}, folder);
    ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
    const std::string sol = r.file("run.sol");
    Matrix samples = numbers(solSection(sol, "Samp", 0));
    samples.resize(env.sampleNumbers.size());  // without the row of the origin
    const AxisRegressions fit = regressAxes(samples, env, c.covariables ? &covariables : nullptr);
    expectTableFollows(sol, "Regr", fit.standardised, c.regressed);
    // The t-values of an axis the variables do not explain (0 as the engine writes them) come out
    // here as the noise of the sample scores' rounding in their fourth decimal.
    expectTableFollows(sol, "tVal", fit.tValues, c.regressed, 1e-4);
    expectTableFollows(sol, "SamE", fit.fitted, c.regressed);
  }
}

// After more ordination axes, the axes asked for before are covariables of the next ones: each
// new canonical axis's t-values are those of lm on the covariables and the variables, with the
// residual degrees of freedom of that regression (reference/more_axes_reference.R).
TEST(SolReference, TValuesAfterMoreAxesAreThoseOfTheRegressionMade) {
  const auto tables = referenceTables("more_axes_reference");
  const struct {
    const char* name;
    const char* analysis;
    int axes;
  } cases[] = {{"cca+4", "5", 4}, {"rda+2", "2", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = typedrun::exampleFolder();
    fs::copy_file(fs::path(MODELS_REFERENCE_DIR) / "regression_env.dta", folder / "env.dta");
    const typedrun::Run first =
        typedrun::run(std::string("0\n\n0\nvalley_species.dta\n\nenv.dta\nrun.out\nrun.sol\n") + c.analysis + "\n", {},
                      folder);
    ASSERT_EQ(first.outcome.exitStatus, 0) << first.outcome.output;
    const typedrun::Run more = typedrun::replay(folder, "  4 = stop, more analyses, other env. data?\n   " +
                                                            std::to_string(c.axes) +
                                                            " = how many axes more?\n"
                                                            "  4 = output of correlations?\n"
                                                            "  2  2  2  2  2  2  2  2 = ordination output\n");
    ASSERT_EQ(more.outcome.exitStatus, 0) << more.outcome.output;
    const std::string sol = more.file("run.sol");
    const Matrix& want = tables.at(c.name).at("tVal");
    const Matrix got = numbers(solSection(sol, "tVal", 1));
    ASSERT_EQ(got.size(), want.size());
    expectSectionMatches(sol, "tVal", 1, want, axisSigns(got, want), std::vector<double>(want.front().size(), 0.0));
  }
}

}  // namespace
