#pragma once
// Runs the ordination summary on the result of the harness as the driver does: the totals
// from the species regressions, the four axes' score arrays, and a print file read back.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/OrdinationHarness.h"
#include "ordination/SpeciesRegression.h"
#include "ordination/Summary.h"
#include "testing/TempFolder.h"

namespace engine {

// The species regressions over the active samples of a harness result.
inline SpeciesRegressionData regressionData(const HarnessResult& h, int ity) {
  const AnalysisData& d = h.data;
  SpeciesRegressionData r;
  r.n = d.species.nsamp;
  r.m = d.species.nspec;
  r.data = d.species.runs();
  r.sampleWeights = h.st.p;
  r.speciesWeights = h.st.t;
  r.fittedSpecies = h.st.fitted;
  r.sampleDivisor = h.st.speciesWeightSum;
  r.fitDivisor = h.st.grandTotal;
  r.ity = ity;
  return r;
}

// The regressions take the inverse of the variables' cross-products under the normalised
// weights; the harness keeps that of the raw weights, which sum to G.
inline std::vector<double> crossProductInverse(const HarnessResult& h) {
  std::vector<double> m = h.inverse;
  for (double& v : m) v *= h.st.grandTotal;
  return m;
}

struct SummaryRun {
  SummaryResult result;
  std::array<std::vector<double>, 4> x, z, b, u;
  std::vector<double> table;
  double sumEigenvalues = 0.0;
  double sumCanonical = 0.0;
  std::string screen, print;
};

inline SummaryRun runSummary(const HarnessResult& h, SummarySettings settings,
                             EngineBuild build = EngineBuild::Console) {
  EngineFixture f(build);
  Engine& e = f.engine;
  const std::filesystem::path printPath = testfolder::make() / "summary.out";
  e.files.print.stream = std::make_unique<std::ofstream>(printPath);

  const AnalysisData& d = h.data;
  const int n = d.nall, nAct = d.species.nsamp, m = d.species.nspec, q = h.nExpl;
  const SpeciesRegressionData rd = regressionData(h, settings.ity);
  SummaryRun run;
  run.sumEigenvalues = totVar(rd, h.st.total, h.basis, n, h.ncov[0]).total;
  run.sumCanonical = regSpec(e, rd, h.z, q, crossProductInverse(h), false).total / h.st.grandTotal;

  ScoreSets scores;
  for (std::size_t k = 0; k < 4; ++k) {
    run.x[k].assign(static_cast<std::size_t>(n), 0.0);
    run.z[k] = h.axes[k].x;
    run.b[k] = h.axes[k].canonical;
    run.b[k].resize(static_cast<std::size_t>(q));
    run.u[k] = h.axes[k].u;
    scores.x[k] = run.x[k];
    scores.z[k] = run.z[k];
    scores.b[k] = run.b[k];
    scores.u[k] = run.u[k];
  }
  run.table.assign(static_cast<std::size_t>(4 * m), 0.0);

  SummaryData sd;
  sd.n = n;
  sd.nAct = nAct;
  sd.m = m;
  sd.q = q;
  sd.qModel = q;
  sd.covariables = h.ncov;
  sd.data = d.species.runs();
  sd.sampleTotals = h.st.s;
  sd.sampleWeights = h.st.p;
  sd.speciesTotals = h.st.t;
  sd.fittedSpecies = h.st.fitted;
  sd.speciesWeights = h.st.q;
  sd.speciesShares = h.st.v;
  sd.grandTotal = h.st.grandTotal;
  sd.basis = h.basis;
  sd.basisLd = n;
  sd.environmental = h.z;
  sd.inverse = h.inverse;
  for (std::size_t k = 0; k < 4; ++k) {
    sd.eigenvalues[k] = h.axes[k].eigenvalue;
    sd.gradientLengths[k] = h.axes[k].gradientLength;
  }
  sd.total = h.st.total;
  sd.sumEigenvalues = run.sumEigenvalues;
  sd.sumCanonical = run.sumCanonical;
  // The variable table shows the variables as read; here plain placeholders.
  const std::vector<double> zeros(static_cast<std::size_t>(q), 0.0), ones(static_cast<std::size_t>(q), 1.0);
  std::vector<int> numbers;
  std::vector<datafile::Label> labels;
  for (int j = 1; j <= q; ++j) {
    numbers.push_back(j);
    labels.push_back(datafile::Label::fromText("ENV" + std::to_string(j)));
  }
  sd.means = zeros;
  sd.sds = ones;
  sd.inflation = ones;
  sd.numbers = numbers;
  sd.labels = labels;

  settings.neigz = h.neigz;
  run.result = summary(e, settings, sd, scores, run.table);
  e.files.print.stream->close();
  run.screen = f.screen.str();
  run.print = testfolder::read(printPath);
  return run;
}

}  // namespace engine
