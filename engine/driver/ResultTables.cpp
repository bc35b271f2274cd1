/*
 * Turns the finished analysis into its printed tables: species and sample scores, diagnostics,
 * regression coefficients with their t-values, and the correlations, biplot scores and centroids
 * of the environmental variables. Fits that are only rounding are cleared in the run first,
 * because the tables after that read the same scores. Builders then fill a table row by row, and a
 * single writer adds the shared context and sends it to the screen, the print file and, if
 * enabled, the sol file. The answer of the next-analysis dialogue, the number of variables and the
 * residual degrees of freedom decide which tables are made.
 */
#include "driver/ResultTables.h"

#include <array>
#include <cmath>
#include <span>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "results/BiplotOrigin.h"
#include "ordination/CovarianceScale.h"
#include "results/DiagnosticTables.h"
#include "Engine.h"
#include "output/HillN2.h"
#include "results/ResidualLengths.h"
#include "results/RoundingZero.h"
#include "results/SpeciesFit.h"
#include "prepare/UnitScale.h"
#include "results/TValueBiplot.h"
#include "ordination/TValues.h"
#include "output/FixedText.h"
#include "output/TableWriter.h"
#include "text/TextCuts.h"
#include "results/Tolerance.h"

namespace engine {
namespace {

// Carries what every table of one analysis has in common. The context is filled once on
// construction, so later changes to the options do not reach it, and the engine and the run are
// held by reference and must outlive the writer.
class Writer {
 public:
  Writer(Engine& e, AnalysisRun& run) : e_(e), run_(run) {
    const AnalysisOptions& o = run.options;
    context_.analysisNumber = o.analysisNumber;
    context_.ity = o.ity;
    context_.canonicalAxes = std::abs(o.neigz);  // negative in a passive pass
    context_.covariables = run.realCovariables;
    context_.scalingCode = o.scaling;
    context_.sampleCentring = {o.sampleCentring ? 1 : 0, o.sampleStandardisation ? 1 : 0};
    context_.speciesCentring = {o.linear() && o.ity != -100 ? 1 : 0, o.speciesStandardisation};
    // An ity of 0 is reported as 1 and values from 2 up as themselves; 1 and the negative values
    // mean no detrending and give 0. So 0 becomes 1, 1 becomes 0 and 3 stays 3.
    context_.detrending = o.ity == 0 ? 1 : (o.ity >= 2 ? o.ity : 0);
    context_.downweighting = o.downweighting;
    context_.rescalingCycles = o.detrending.rescalingPasses;
    context_.segments = o.detrending.segments;
    context_.threshold = o.detrending.rescalingThreshold;
    context_.transformation = o.transformationTable;
    context_.sampleRanking = o.iord;
    context_.speciesRanking = o.jord;
    context_.constrained = run.env.q > 0;
    context_.solLayout = e.settings.solLayout;
    context_.fieldSeparator = e.settings.fieldSeparator;
    context_.labelQuote = e.settings.labelQuote;
    context_.tableEnd = e.settings.tableEnd;
  }

  // The table is taken by value because its titles are brought to a fixed width here, leaving the
  // caller's copy as it was. The code is only stored in the table; what goes where is settled when
  // the table is written.
  void write(ScoreTable table, int code) {
    table.runTitle = platform::fixedField(run_.data.species.title, kTitleLength);
    table.title = platform::fixedField(table.title, kTitleLength);
    table.outputCode = code;
    std::ostringstream screen;
    // Screen output is collected in a string first and handed to the console in one piece. A null
    // sol stream stands for a sol level of 0 or less.
    TableDestinations to{&screen, e_.files.print.stream.get(),
                         e_.settings.solLevel > 0 ? e_.files.sol.stream.get() : nullptr};
    wrTable(table, context_, to);
    e_.console.text(screen.str());
  }

 private:
  Engine& e_;
  AnalysisRun& run_;
  TableContext context_;
};

// Builds a table with one row for each variable kept in the analysis. The values must come axis by
// axis, q to an axis: with q = 3, variable 1 on axis 2 is element 2 * 3 + 1 = 7. Rows carry the
// variables' own numbers, which can differ from their positions once variables have been dropped.
ScoreTable variableTable(const AnalysisRun& run, const char* title, const char* summaryLabel,
                         const std::array<double, 4>& summary, const std::vector<double>& byAxis) {
  ScoreTable t;
  t.style = TableStyle::Variables;
  t.title = title;
  t.summaryLabel = summaryLabel;
  t.summary = summary;
  const VariableTable& env = run.data.environmental;
  const auto q = static_cast<std::size_t>(run.env.q);
  for (std::size_t j = 0; j < q; ++j) {
    TableRow row;
    row.number = env.numbers[j];
    row.label = env.labels[j];
    for (std::size_t k = 0; k < 4; ++k) row.scores[k] = byAxis[k * q + j];
    t.rows.push_back(row);
  }
  return t;
}

std::array<double, 4> eigenvalues(const AnalysisRun& run) {
  std::array<double, 4> l{};
  for (std::size_t k = 0; k < 4; ++k) l[k] = run.scores.axes[k].eigenvalue;
  return l;
}

// Uses the canonical axis count as the axis extraction left it, which can be lower than the one
// asked for.
ScalingModel scalingModel(const AnalysisRun& run) {
  const AnalysisOptions& o = run.options;
  return ScalingModel{o.ity, o.neigz, o.iord, o.jord, o.scaling, o.detrending.rescalingPasses, eigenvalues(run)};
}

// Collects the inputs shared by the tolerances, the fits, the residual lengths and the t-value
// biplot. Because it reads the scores as they stand, the tables need it called after the rounding
// fits are cleared; the clearing itself calls it to find those fits.
DiagnosticData diagnosticData(const Engine& e, const AnalysisRun& run) {
  const AnalysisData& d = run.data;
  DiagnosticData g;
  g.n = d.nall;
  g.nAct = d.species.nsamp;
  g.m = d.species.nspec;
  g.data = d.species.runs();
  g.sampleTotals = run.st.s;
  g.sampleWeights = run.st.p;
  g.speciesTotals = run.st.t;
  g.deletedSpecies = run.st.deleted;
  g.fittedSpecies = run.st.fitted;
  g.speciesWeights = run.st.q;
  g.speciesShares = run.st.v;
  g.grandTotal = run.st.grandTotal;
  g.totalSumOfSquares = run.st.totalSumOfSquares;
  g.samplesCentred = run.options.sampleCentring;
  g.model = scalingModel(run);
  // Ends as the position of the last axis with a positive eigenvalue, not as a count of such axes:
  // 0.5, 0.3, 0, 0 gives 2, while 0.5, 0, 0.1, 0 gives 3.
  g.axes = 0;
  for (int k = 0; k < 4; ++k)
    if (g.model.eigenvalues[static_cast<std::size_t>(k)] > 0.0) g.axes = k + 1;
  for (std::size_t k = 0; k < 4; ++k) g.x[k] = run.scores.x[k];
  g.speciesTable = run.scores.speciesTable;
  g.valueScale = e.settings.solLayout == 0 ? 100.0 : 1.0;
  return g;
}

// A fit of a species that is the rounding of zero is 0, and so is the species' score on an axis
// that fits it so: the t-value biplot divides by the score, and would make the inverse of its
// rounding the one point drawn. The scores of a passive pass are those of the pass before it.
void clearRoundingFits(const Engine& e, AnalysisRun& run) {
  const std::span<const double> shares = run.st.v;
  // Both bounds are needed: a list of fits that was left empty is simply passed over.
  for (std::vector<double>* fitted : {&run.fittedOnEnvironment, &run.fittedOnCovariables})
    for (std::size_t j = 0; j < fitted->size() && j < shares.size(); ++j)
      (*fitted)[j] = partWithoutRounding((*fitted)[j], shares[j]);
  const AnalysisOptions& o = run.options;
  if (run.next.answer == 2 || run.next.answer == 3 ||
      !hasFitReport(o.ity, o.detrending.rescalingPasses, o.iord, o.jord))
    return;
  const std::vector<char> unfit = scoresWithoutFit(diagnosticData(e, run));
  // The flags run species by species with four axes each, so p = 9 is species 2 on axis 1. The
  // score is cleared in both places that hold it, or the species table and the diagnostics would
  // disagree.
  for (std::size_t p = 0; p < unfit.size(); ++p) {
    if (!unfit[p]) continue;
    run.scores.speciesTable[p] = 0.0;
    run.scores.u[p % 4][p / 4] = 0.0;
  }
}

// Tolerances and heterogeneities (unimodal methods), then the fit of the species and the
// residuals of the samples, as the diagnostics answer asks.
void writeDiagnostics(Engine& e, Writer& out, const AnalysisRun& run, const SummaryResult& s, const HillN2& n2,
                      const ResultCodes& codes) {
  const AnalysisOptions& o = run.options;
  const AnalysisData& d = run.data;
  // Everything below goes out under one of these two codes, so with both at 0 the calculations are
  // spared.
  if (codes[0] == 0 && codes[1] == 0) return;
  const DiagnosticData g = diagnosticData(e, run);
  // The diagnostics answer selects the parts: 1 gives the fits, 2 the tolerances and 3 both.
  // Tolerances also need an ity of 0 or more.
  if (o.ity >= 0 && o.diagnostics >= 2) {
    std::array<std::span<const double>, 4> u;
    for (std::size_t k = 0; k < 4; ++k) u[k] = run.scores.u[k];
    const ToleranceTables t = tolerance(g, u, n2);
    const std::string heading = " RMSTOL     N2";
    out.write(speciesTable({"Tol : Species tolerance (root mean squared deviation for species)", "", {}, heading},
                           t.species, run.st.deleted, d.species.speciesLabels),
              codes[0]);
    out.write(sampleTable({"Het : Sample heterogeneity (root mean squared deviation for samples)", "", {}, heading},
                          t.samples, d.species.isampno, d.species.sampleLabels),
              codes[1]);
  }
  if (!hasFitReport(o.ity, o.detrending.rescalingPasses, o.iord, o.jord) || (o.diagnostics != 1 && o.diagnostics != 3))
    return;
  const bool covariables = run.realCovariables > 0;
  if (covariables) {
    e.console.text(covariableFitMessage());
    e.printText(covariableFitMessage());
  }
  // Without environmental variables an empty span is passed, so no fit on them is taken from the
  // run.
  const std::span<const double> fitted =
      run.env.q > 0 ? std::span<const double>(run.fittedOnEnvironment) : std::span<const double>();
  // The summary row: the fraction of all the species data that the axes fit together.
  std::array<double, 4> fittedFractions{};
  // The summary holds percentages and the table shows fractions: 45 becomes 0.45.
  for (std::size_t k = 0; k < 4; ++k) fittedFractions[k] = s.cumulativeSpecies[k] / 100.0;
  out.write(speciesTable({"CFit: Cumulative fit per species as fraction of variance of species", "FR FITTED",
                          fittedFractions, " VAR(y) % EXPL"},
                         specFit(g, fitted), run.st.deleted, d.species.speciesLabels),
            codes[0]);
  // With covariables the species fits are still written, but the residual lengths of the samples
  // are not.
  if (covariables) return;
  out.write(sampleTable({"SqRL: Squared residual length per sample with s axes (s=1...4)", "", {}, " SQLENG  % FIT"},
                        fitRes(g), d.species.isampno, d.species.sampleLabels),
            codes[1]);
}

// The biplot origin of a linear analysis without centring by samples: an extra row of the
// sample table, or lines in the print file.
void placeOrigin(Engine& e, const AnalysisRun& run, ScoreTable& samples) {
  const AnalysisOptions& o = run.options;
  if (!hasBiplotOrigin(o.ity, o.sampleCentring)) return;
  const AnalysisData& d = run.data;
  std::array<std::span<const double>, 4> u;
  // Taken from the axis results themselves, not from the score sets that the species table prints.
  for (std::size_t k = 0; k < 4; ++k) u[k] = run.scores.axes[k].u;
  const std::array<double, 4> origin =
      biplotOrigin(scalingModel(run), uncentredAxisMeans(d.species.runs(), d.species.nsamp, run.st.s, run.st.p, run.st.offsets, u));
  // Sample numbers can be negative, so their magnitudes are compared to find the highest number in
  // use.
  int highest = 0;
  for (int number : d.species.isampno) highest = std::max(highest, std::abs(number));
  // When the origin cannot be added as a row, it is reported in the print file instead.
  if (!appendOrigin(samples, origin, highest, e.settings.solLayout, static_cast<std::size_t>(e.dims.mmax)))
    e.printText(originReport(origin));
}

// Centroids of the variables with a positive mean (dummies of factors): the weighted mean
// sample scores, each sample weighted by its weight and its value of the variable as read.
// On an axis orthogonal to the variables every variable's samples have the mean score of all
// samples; a centroid within rounding of the scores it averages is 0.
std::vector<double> centroids(const AnalysisRun& run) {
  const auto q = static_cast<std::size_t>(run.env.q), n = static_cast<std::size_t>(run.data.species.nsamp);
  const std::vector<double>& asRead = run.data.environmental.asRead;
  // The values as read are indexed with the current q, so they must have lost the same variables
  // as the prepared ones; otherwise every later index would point at the wrong variable.
  if (asRead.size() != n * q) throw std::logic_error("centroids: the values as read do not match the variables kept");
  std::vector<double> c(4 * q, 0.0);
  for (std::size_t j = 0; j < q; ++j) {
    // Such a variable keeps the 0 it was initialised with on all four axes, and the second pass
    // skips it too.
    if (run.data.environmental.means[j] <= 0.0) continue;
    double total = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      // With equal weights, a dummy of 1, 0, 1 and sample scores of 0.2, 0.9, 0.6 gives (0.2 +
      // 0.6) / 2 = 0.4; the middle sample adds nothing.
      const double w = run.st.p[i] * asRead[i * q + j];
      total += w;
      for (std::size_t k = 0; k < 4; ++k) c[k * q + j] += w * run.scores.x[k][i];
    }
    // A total that is not positive is replaced by 1 to avoid dividing by zero.
    for (std::size_t k = 0; k < 4; ++k) c[k * q + j] /= total > 0.0 ? total : 1.0;
  }
  for (std::size_t k = 0; k < 4; ++k) {
    // Only the first n scores, those of the active samples, enter the mean and the size that
    // rounding is judged against.
    const std::span<const double> x = std::span<const double>(run.scores.x[k]).first(n);
    double mean = 0.0, weights = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      mean += run.st.p[i] * x[i];
      weights += run.st.p[i];
    }
    mean /= weights > 0.0 ? weights : 1.0;
    const double scale = largestMagnitude(x);
    for (std::size_t j = 0; j < q; ++j) {
      double& centroid = c[k * q + j];
      if (run.data.environmental.means[j] <= 0.0) continue;
      // With 2 spanned axes, the axes at positions 2 and 3 get the overall mean in place of the
      // computed centroid, whose departure from it there is only rounding.
      if (static_cast<int>(k) >= run.spannedAxes) centroid = mean;
      centroid = withoutRounding(centroid, scale);
    }
  }
  return c;
}

}  // namespace

// Codes 0 and 1 govern the species and sample tables with their diagnostics, 2 the regression
// coefficients, 3 the t-values and their biplot, and 4 to 7 the correlations, biplot scores,
// centroids and fitted sample scores.
void writeResultTables(Engine& e, AnalysisRun& run, const SummaryResult& s, const ResultCodes& codes) {
  Writer out(e, run);
  AnalysisData& d = run.data;
  const AnalysisOptions& o = run.options;
  const int n = d.species.nsamp;
  const auto m = static_cast<std::size_t>(d.species.nspec);
  const SparseRuns runs{d.species.ibeg, d.species.iend, d.species.ispec, d.species.yval};
  const HillN2 n2 = hillN2(runs, d.nall, n, run.st.s, run.st.t, run.st.fitted, o.linear());
  const bool hill = o.ity > 0 && o.scaling == -1;
  const std::string weightHeading = o.linear() ? " WEIGHT      1" : " WEIGHT     N2";
  // Has to come before any table is filled, since it changes species scores and fits that the
  // tables below print.
  clearRoundingFits(e, run);

  // With answers 2 and 3 the species and sample tables and their diagnostics are left out.
  if (run.next.answer != 2 && run.next.answer != 3) {
    ScoreTable spec;
    spec.style = TableStyle::Species;
    spec.title = o.linear() && o.scaling > 0 ? "Spec: Species scores (adjusted for species variance)"
                 : hill                      ? "Spec: Species scores (Hill's scaling)"
                 : o.ity > 0 && o.scaling > 0 ? "Spec: Species scores (Biplot scaling)"
                                              : "Spec: Species scores";
    spec.summaryLabel = "         EIG";
    spec.summary = eigenvalues(run);
    spec.extraHeading = weightHeading;
    // Only a linear analysis with a negative scaling code rescales the species scores, and only in
    // the printed rows; the run keeps them unscaled.
    const double factor =
        o.linear() && o.scaling < 0 ? covarianceScale(run.st.totalSumOfSquares, run.st.grandTotal) : 1.0;
    for (std::size_t j = 0; j < m; ++j) {
      TableRow row;
      row.number = static_cast<int>(j) + 1;
      row.label = d.species.speciesLabels[j];
      for (std::size_t k = 0; k < 4; ++k) row.scores[k] = factor * run.scores.u[k][j];
      row.extras = {d.speciesWeights[j], n2.species[j]};
      spec.rows.push_back(row);
    }
    out.write(spec, codes[0]);

    ScoreTable samp;
    samp.style = TableStyle::Samples;
    samp.title = hill ? "Samp: Sample scores (Hill's scaling)" : "Samp: Sample scores";
    samp.extraHeading = weightHeading;
    // Runs over nall and not n, so samples beyond the active ones are listed too. The number is
    // printed without its sign.
    for (int i = 0; i < d.nall; ++i) {
      const auto ii = static_cast<std::size_t>(i);
      TableRow row;
      row.number = std::abs(d.species.isampno[ii]);
      row.label = d.species.sampleLabels[ii];
      for (std::size_t k = 0; k < 4; ++k) row.scores[k] = run.scores.x[k][ii];
      row.extras = {d.sampleWeights[ii], n2.samples[ii]};
      samp.rows.push_back(row);
    }
    // Must precede the writing, as the origin may become one more row of this table.
    placeOrigin(e, run, samp);
    out.write(samp, codes[1]);
    writeDiagnostics(e, out, run, s, n2, codes);
  }

  const int q = run.env.q;
  if (q == 0) return;
  // Guarantees at least one residual degree of freedom below. With 10 samples, 5 variables and 3
  // covariables, 8 < 9 holds and 10 - 5 - 3 - 1 = 1 is left; a fourth covariable gives 9 < 9, and
  // the regression tables are skipped.
  const bool regressions = q + run.realCovariables < n - 1;
  if (regressions && run.next.answer != 2) {
    // Repacked axis by axis, q to an axis, the order in which the table builder reads its values;
    // the t-values and the biplot use the same array.
    std::vector<double> b(static_cast<std::size_t>(4 * q));
    for (std::size_t k = 0; k < 4; ++k)
      for (std::size_t j = 0; j < static_cast<std::size_t>(q); ++j) b[k * static_cast<std::size_t>(q) + j] = run.scores.b[k][j];
    out.write(variableTable(run, "Regr: Regression/canonical coefficients for standardized variables", "         EIG",
                            eigenvalues(run), b),
              codes[2]);
    TValueInput in;
    in.coefficients = b;
    in.q = q;
    in.correlations = s.speciesEnvironment;
    for (std::size_t k = 0; k < 4; ++k) in.axisSd[k] = s.sds[k];
    in.inflation = run.env.inflation;
    // The residual degrees of freedom of the regression made: variables left out as collinear
    // take none, as in the F test, and every covariable takes one, the axes that more
    // ordination axes made covariables too.
    in.degreesOfFreedom = n - run.env.independent - run.realCovariables - 1;
    ScoreTable tTable =
        variableTable(run, "tVal: t-values of regression coefficients", "FR EXPLAINED", s.fractions, tValues(in));
    tTable.summaryCount = s.relationAxes;  // the axes whose share of the relation was worked out
    out.write(tTable, codes[3]);
    // The biplot is worked out only when its output is asked for, and only without ranking codes,
    // rescaling or an ity of 0.
    if (o.iord == 0 && o.jord == 0 && o.detrending.rescalingPasses == 0 && o.ity != 0 && codes[3] != 0) {
      const TValueBiplot biplot = tValueBiplot(
          diagnosticData(e, run), {b, q, run.env.inflation, run.fittedOnEnvironment, run.fittedOnCovariables,
                                   in.degreesOfFreedom});
      out.write(speciesTable({"StBi: Species coordinates for t-value biplot", "         EIG", eigenvalues(run),
                              " %(E+C)   %(E)"},
                             biplot.species, run.st.deleted, d.species.speciesLabels),
                codes[3]);
      out.write(variableTable(run, "EtBi: Environmental coordinates for t-value biplot", "", {}, biplot.environmental),
                codes[3]);
    }
  }
  // These three tables need no residual degrees of freedom and are written for every answer, as
  // long as a variable is left.
  out.write(variableTable(run, "CorE: Inter set correlations of environmental variables with axes", "FR EXTRACTED",
                          s.meanSquaredCorrelation, s.interSet),
            codes[4]);
  out.write(variableTable(run, "BipE: Biplot scores of environmental variables", " R(SPEC,ENV)", s.speciesEnvironment,
                          s.biplot),
            codes[5]);
  out.write(variableTable(run, "CenE: Centroids of environmental variables (mean.gt.0) in ordination diagram", "",
                          {}, centroids(run)),
            codes[6]);
  if (run.next.answer != 2 && regressions) {
    ScoreTable same;
    same.style = TableStyle::Samples;
    same.title = "SamE: Sample scores which are linear combinations of environmental variables";
    same.summaryLabel = "         EIG";
    same.summary = eigenvalues(run);
    same.extraHeading = " WEIGHT";
    // A sample at the variables' mean has the score 0, which the centring of the scores leaves
    // as rounding against the scores' own size.
    std::array<double, 4> scale{};
    // The size is taken for each axis separately and over the active samples alone, the same
    // samples that are listed below.
    for (std::size_t k = 0; k < 4; ++k)
      scale[k] = largestMagnitude(std::span<const double>(run.scores.z[k]).first(static_cast<std::size_t>(n)));
    for (int i = 0; i < n; ++i) {
      const auto ii = static_cast<std::size_t>(i);
      TableRow row;
      row.number = std::abs(d.species.isampno[ii]);
      row.label = d.species.sampleLabels[ii];
      for (std::size_t k = 0; k < 4; ++k) row.scores[k] = withoutRounding(run.scores.z[k][ii], scale[k]);
      row.extras = {d.sampleWeights[ii], 0.0};
      same.rows.push_back(row);
    }
    out.write(same, codes[7]);
  }
}

}  // namespace engine
