#include "ordination/Summary.h"

#include <algorithm>
#include <cmath>

#include "numeric/CrossProducts.h"
#include "ordination/CumulativePercentages.h"
#include "Engine.h"
#include "ordination/OrthAx.h"
#include "ordination/ScaleFac.h"
#include "ordination/SummaryCorrelations.h"
#include "ordination/SummaryLayout.h"
#include "dialogue/SizeFit.h"
#include "prepare/RoomStop.h"

namespace engine {
namespace {

class SummaryPass {
 public:
  SummaryPass(Engine& e, const SummarySettings& s, const SummaryData& d, const ScoreSets& sc, std::span<double> table)
      : e_(e), s_(s), d_(d), sc_(sc), table_(table) {}

  SummaryResult run() {
    r_.neigz = s_.neigz;
    r_.variables = d_.q + 8;
    const bool passiveVariables = s_.nextAnswer == 2;
    const bool testFinished = s_.testType == 10001;
    if (!passiveVariables) {
      if (!testFinished) e_.console.text(screenHead(block(), s_.nextAnswer != 3));
      weightedAverages();
      regressAndScale();
      tableAndShift();
    }
    // Without room the run cannot give the tables it is asked for: it stops, in either build.
    if (!roomForCorrelations(s_.environmentalCapacity, d_.q, d_.nAct))
      stopForRoom(e_, noRoomForCorrelations(e_.dims, d_.q, d_.nAct), 30);
    correlateAxes(e_, d_, sc_, r_);
    clearUnspannedAxes(s_.spannedAxes, d_.q, r_);
    if (d_.q > 0 && !testFinished) environmentalTables(passiveVariables);
    adjustSpecies();
    if (passiveVariables || testFinished) return r_;
    passiveSamples();
    totals();
    return r_;
  }

 private:
  std::size_t n() const { return static_cast<std::size_t>(d_.n); }
  std::size_t nAct() const { return static_cast<std::size_t>(d_.nAct); }
  std::size_t q() const { return static_cast<std::size_t>(d_.q); }

  void both(const std::string& text) {
    e_.console.text(text);
    e_.printText(text);
  }

  SummaryBlock block() const {
    SummaryBlock b;
    b.linear = s_.ity < 0;
    b.eigenvalues = d_.eigenvalues;
    b.total = d_.total;
    b.gradients = s_.rescalings > 0;
    b.gradientLengths = d_.gradientLengths;
    b.correlations = r_.speciesEnvironment;
    b.cumulativeSpecies = r_.cumulativeSpecies;
    b.cumulativeRelation = r_.cumulativeRelation;
    b.sumEigenvalues = d_.sumEigenvalues;
    b.sumCanonical = d_.sumCanonical;
    b.environmental = d_.qModel > 0;
    b.relationAxes = s_.nextAnswer == 3 ? 0 : r_.relationAxes;
    b.afterCovariables = d_.covariables[0] >= 1;
    return b;
  }

  // Sample scores as weighted averages of the species scores, centred (linear methods) and
  // made orthogonal to the covariables and, in rescaled analyses, to the earlier axes.
  void weightedAverages() {
    const std::span<const double> w = d_.sampleWeights.first(n());
    for (std::size_t k = 0; k < 4; ++k) {
      const std::span<double> x = sc_.x[k].first(n());
      wasamp(sc_.u[k], x, d_.data);
      for (std::size_t i = 0; i < n(); ++i) x[i] /= d_.sampleTotals[i];
      if (s_.ity < 0 && s_.ity != -100) wcenter(x, w);
      if (d_.covariables[0] >= 1 || (std::abs(s_.ity) > 1 && s_.ity != -100))
        orthog(x, d_.basis, d_.basisLd, d_.covariables[k], {}, w);
    }
    if (s_.ity != 0 && s_.rescalings > 0) {
      const std::array<std::span<const double>, 3> earlier{sc_.z[0], sc_.z[1], sc_.z[2]};
      for (int k = 1; k < 4; ++k) orthAx(sc_.x[static_cast<std::size_t>(k)], earlier, w, d_.nAct, d_.nAct, k);
    }
  }

  // The unconstrained axes get linear-combination scores and coefficients by regression on
  // the environmental variables; then every score set is scaled.
  void regressAndScale() {
    if (s_.nextAnswer == 3)
      for (const std::span<double>& z : sc_.z) wcenter(z.first(nAct()), d_.sampleWeights.first(nAct()));
    // A passive pass (canonical axes counted negative) regresses every axis.
    const bool regress = s_.neigz <= 0 && d_.q > 0 && d_.covariables[0] + d_.qModel < d_.nAct - 1;
    for (int k = 3; k >= std::max(s_.neigz, 0); --k) {
      const auto kk = static_cast<std::size_t>(k);
      regEnv(sc_.x[kk], sc_.z[kk].first(nAct()), d_.sampleTotals.first(nAct()), sc_.b[kk].first(q()), d_.q,
             d_.environmental, d_.inverse, s_.rescalings == 0, regress);
    }
    if (s_.nextAnswer == 3) return;
    ScalingModel model{s_.ity, s_.neigz, s_.iord, s_.jord, s_.scaling, s_.rescalings, d_.eigenvalues};
    scaleFac(sc_, d_.nAct, model, d_.data, d_.grandTotal);
  }

  // The species-score table; a rescaled analysis then starts every axis at zero.
  void tableAndShift() {
    // A passive pass keeps the table of the analysis before it: its u are already adjusted.
    if (s_.nextAnswer != 3)
      for (std::size_t j = 0; j < static_cast<std::size_t>(d_.m); ++j)
        for (std::size_t k = 0; k < 4; ++k) table_[j * 4 + k] = sc_.u[k][j];
    if (s_.rescalings <= 0) return;
    for (std::size_t k = 0; k < 4; ++k) {
      const double low = rminmax(sc_.x[k].first(n())).minimum;
      for (double& v : sc_.x[k].first(n())) v -= low;
      for (double& v : sc_.u[k]) v -= low;
      for (std::size_t i = 0; i < nAct(); ++i) {
        double sum = -low;
        for (std::size_t j = 0; j < q(); ++j) sum += d_.environmental[i * q() + j] * sc_.b[k][j];
        sc_.z[k][i] = sum;
      }
    }
  }

  void environmentalTables(bool passiveVariables) {
    printVariableTable(passiveVariables);
    interSetCorrelations(s_, d_, r_);
    const int p = biplotAxes();
    if (nonlinear()) regressionBiplot(d_, table_, r_, p);
    if (s_.nextAnswer == 3) passiveRelationFractions(s_, d_, table_, r_, p);
    else if (!passiveVariables) relationFractions(d_, table_, r_, p);
    // The variables have no part in an axis orthogonal to them.
    for (std::size_t k = static_cast<std::size_t>(s_.spannedAxes); k < 4; ++k) r_.fractions[k] = 0.0;
  }

  void printVariableTable(bool passiveVariables) {
    const char sep = e_.settings.fieldSeparator;
    const std::vector<datafile::Label> labels = correlationLabels(d_.labels.first(q()));
    if (s_.correlationOutput != 0 && e_.files.print.stream) {
      e_.print("1");
      prtCor(*e_.files.print.stream, false, r_.correlations, r_.variables, labels, s_.ity < 0, sep);
    }
    e_.printText(variableTableHead(sep));
    if (!passiveVariables) {
      for (std::size_t k = 0; k < 8; ++k) {
        const std::array<double, 2> values{r_.means[k], r_.sds[k]};
        e_.printText(variableRow(static_cast<int>(k + 1), labels[k], values, sep));
      }
      if (d_.qModel > 0) e_.console.text(screenCorrelations(block()));
    }
    for (std::size_t j = 0; j < q(); ++j) {
      const std::array<double, 3> values{d_.means[j], d_.sds[j], d_.inflation[j]};
      e_.printText(variableRow(d_.numbers[j], d_.labels[j], values, sep));
    }
  }

  bool nonlinear() const { return s_.rescalings > 0 || s_.ity == 0 || s_.iord == 1 || s_.jord == 1; }

  // The axes that the biplot and the fractions use; a constrained analysis keeps only the
  // canonical axes whose scores vary.
  int biplotAxes() {
    const int limit = nonlinear() ? s_.biplotAxes : 4;
    if (s_.neigz == 0) return std::min(r_.axisCount, limit);
    r_.neigz = std::min(s_.neigz, r_.axisCount);
    return limit;
  }

  // Linear methods with correlation-based scores: species scores in units of the species'
  // standard deviation.
  void adjustSpecies() {
    if (s_.ity >= 0 || s_.scaling <= 0) return;
    for (std::size_t j = 0; j < static_cast<std::size_t>(d_.m); ++j) {
      if (!d_.fittedSpecies[j]) continue;  // deleted
      // A share of the total times the sum of the sample weights: the floor has no units.
      const double scale = std::max(std::sqrt(d_.speciesShares[j] * d_.grandTotal), 0.0001);
      for (const std::span<double>& u : sc_.u) u[j] /= scale;
    }
  }

  void passiveSamples() {
    r_.weightCopy.assign(n(), 0.0);
    std::copy_n(d_.sampleTotals.begin(), nAct(), r_.weightCopy.begin());
    const long long needed = 4LL * (d_.n - d_.nAct);
    if (s_.passiveCapacity < needed) {
      if (s_.diagnostics != 0 && (d_.covariables[0] == 0 || s_.ity >= 0)) {
        const SpaceMessage message = passiveSpaceMessage(e_.console.library());
        both(message.text);
        if (e_.console.library()) e_.fail(31, message.message);
      }
      return;
    }
    for (std::size_t i = nAct(); i < n(); ++i)
      for (const std::span<double>& x : sc_.x) r_.passiveScores.push_back(x[i]);
  }

  void totals() {
    const CumulativePercentages c =
        cumulativePercentages(d_.eigenvalues, d_.sumEigenvalues, r_.fractions, r_.axisCount);
    r_.cumulativeSpecies = c.species;
    r_.cumulativeRelation = c.relation;
    const SummaryBlock b = block();
    e_.console.text(screenTotals(b));
    e_.printText(printBlock(b, e_.settings.fieldSeparator, s_.nextAnswer == 0 || s_.nextAnswer == 1));
    if (b.afterCovariables) both(covariableNote());
  }

  Engine& e_;
  const SummarySettings& s_;
  const SummaryData& d_;
  const ScoreSets& sc_;
  std::span<double> table_;
  SummaryResult r_;
};

}  // namespace

SummaryResult summary(Engine& engine, const SummarySettings& settings, const SummaryData& data, const ScoreSets& scores,
                      std::span<double> speciesTable) {
  return SummaryPass(engine, settings, data, scores, speciesTable).run();
}

}  // namespace engine
