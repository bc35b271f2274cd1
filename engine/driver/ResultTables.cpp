#include "ResultTables.h"

#include <cmath>
#include <sstream>

#include "CovarianceScale.h"
#include "Engine.h"
#include "HillN2.h"
#include "TValues.h"
#include "TableWriter.h"

namespace engine {
namespace {

std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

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

  void write(ScoreTable table, int code) {
    table.runTitle = padded(run_.data.species.title, 80);
    table.title = padded(table.title, 80);
    table.outputCode = code;
    std::ostringstream screen;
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

}  // namespace

void writeResultTables(Engine& e, AnalysisRun& run, const SummaryResult& s, const ResultCodes& codes) {
  Writer out(e, run);
  AnalysisData& d = run.data;
  const AnalysisOptions& o = run.options;
  const int n = d.species.nsamp;
  const auto m = static_cast<std::size_t>(d.species.nspec);
  const SparseRuns runs{d.species.ibeg, d.species.iend, d.species.ispec, d.species.yval};
  const HillN2 n2 = hillN2(runs, d.nall, run.st.s, run.st.t, o.linear());
  const bool hill = o.ity > 0 && o.scaling == -1;
  const std::string weightHeading = o.linear() ? " WEIGHT      1" : " WEIGHT     N2";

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
    for (int i = 0; i < d.nall; ++i) {
      const auto ii = static_cast<std::size_t>(i);
      TableRow row;
      row.number = std::abs(d.species.isampno[ii]);
      row.label = d.species.sampleLabels[ii];
      for (std::size_t k = 0; k < 4; ++k) row.scores[k] = run.scores.x[k][ii];
      row.extras = {d.sampleWeights[ii], n2.samples[ii]};
      samp.rows.push_back(row);
    }
    out.write(samp, codes[1]);
  }

  const int q = run.env.q;
  if (q == 0) return;
  const bool regressions = q + run.realCovariables < n - 1;
  if (regressions && run.next.answer != 2) {
    std::vector<double> b(static_cast<std::size_t>(4 * q));
    for (std::size_t k = 0; k < 4; ++k)
      for (std::size_t j = 0; j < static_cast<std::size_t>(q); ++j) b[k * static_cast<std::size_t>(q) + j] = run.scores.b[k][j];
    out.write(variableTable(run, "Regr: Regression/canonical coefficients for standardized variables", "         EIG",
                            eigenvalues(run), b),
              codes[2]);
    if (s.correlationsComputed) {
      TValueInput in;
      in.coefficients = b;
      in.q = q;
      in.correlations = s.speciesEnvironment;
      for (std::size_t k = 0; k < 4; ++k) in.axisSd[k] = s.sds[k];
      in.inflation = run.env.inflation;
      in.degreesOfFreedom = n - q - run.realCovariables + run.next.extraAxes - 1;
      out.write(variableTable(run, "tVal: t-values of regression coefficients", "FR EXPLAINED", s.fractions, tValues(in)),
                codes[3]);
    }
  }
  if (s.correlationsComputed) {
    out.write(variableTable(run, "CorE: Inter set correlations of environmental variables with axes", "FR EXTRACTED",
                            s.meanSquaredCorrelation, s.interSet),
              codes[4]);
    out.write(variableTable(run, "BipE: Biplot scores of environmental variables", " R(SPEC,ENV)", s.speciesEnvironment,
                            s.biplot),
              codes[5]);
    // Centroids of the variables with a positive mean (dummies of factors): the weighted
    // mean sample scores, each sample weighted by its value of the variable.
    std::vector<double> centroids(static_cast<std::size_t>(4 * q), 0.0);
    for (std::size_t j = 0; j < static_cast<std::size_t>(q); ++j) {
      if (run.env.means[j] <= 0.0) continue;
      double total = 0.0;
      for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        const double raw = run.rawEnvironment[i * static_cast<std::size_t>(q) + j];
        total += run.st.p[i] * raw;
        for (std::size_t k = 0; k < 4; ++k) centroids[k * static_cast<std::size_t>(q) + j] += run.st.p[i] * raw * run.scores.x[k][i];
      }
      for (std::size_t k = 0; k < 4; ++k) centroids[k * static_cast<std::size_t>(q) + j] /= total > 0.0 ? total : 1.0;
    }
    out.write(variableTable(run, "CenE: Centroids of environmental variables (mean.gt.0) in ordination diagram", "",
                            {}, centroids),
              codes[6]);
  }
  if (run.next.answer != 2 && regressions) {
    ScoreTable same;
    same.style = TableStyle::Samples;
    same.title = "SamE: Sample scores which are linear combinations of environmental variables";
    same.summaryLabel = "         EIG";
    same.summary = eigenvalues(run);
    same.extraHeading = " WEIGHT";
    for (int i = 0; i < n; ++i) {
      const auto ii = static_cast<std::size_t>(i);
      TableRow row;
      row.number = std::abs(d.species.isampno[ii]);
      row.label = d.species.sampleLabels[ii];
      for (std::size_t k = 0; k < 4; ++k) row.scores[k] = run.scores.z[k][ii];
      row.extras = {d.sampleWeights[ii], 0.0};
      same.rows.push_back(row);
    }
    out.write(same, codes[7]);
  }
}

}  // namespace engine
