/*
 * Keeps the candidates orthogonal to a growing basis, so that an extra fit comes from regressing
 * the species on one column alone. The constructor records each column's weighted sum of squares,
 * the fits are divided by it, and adding a variable updates columns and sums together. Fits
 * computed before an addition are stale after it.
 */
#include "selection/CandidateSet.h"

#include <algorithm>

#include "numeric/Kernels.h"

namespace engine {
namespace {

constexpr double kSumOfSquaresFloor = 0.00001;  // of a standardised candidate's unit variance

}  // namespace

CandidateSet::CandidateSet(Engine& engine, const SpeciesRegressionData& species, VariableTable candidates,
                           VariableTable basis)
    : engine_(engine), species_(species), candidates_(std::move(candidates)), basis_(std::move(basis)) {
  for (int j = 0; j < size(); ++j) {
    const std::vector<double> x = column(j);
    double a = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) a += species_.sampleWeights[i] * x[i] * x[i];
    sumOfSquares_.push_back(std::max(a, kSumOfSquaresFloor));
  }
}

int CandidateSet::position(int number) const {
  const auto at = std::find(candidates_.numbers.begin(), candidates_.numbers.end(), number);
  return at == candidates_.numbers.end() ? -1 : static_cast<int>(at - candidates_.numbers.begin());
}

std::vector<double> CandidateSet::column(int j) const {
  const auto n = static_cast<std::size_t>(species_.n), p = static_cast<std::size_t>(size());
  std::vector<double> x(n);
  // The table runs sample by sample: with 5 candidates, sample 2 of candidate 3 (both from 0) is
  // at 2 * 5 + 3 = 13.
  for (std::size_t i = 0; i < n; ++i) x[i] = candidates_.values[i * p + static_cast<std::size_t>(j)];
  return x;
}

std::vector<double> CandidateSet::extraFits() const {
  const std::vector<double> unit{1.0};
  std::vector<double> fits;
  for (int j = 0; j < size(); ++j) {
    const SpeciesFit fit = regSpec(engine_, species_, column(j), 1, unit, false);
    fits.push_back(fit.variables[0] / (species_.fitDivisor * sumOfSquares_[static_cast<std::size_t>(j)]));
  }
  return fits;
}

AddCovarResult CandidateSet::add(int number) {
  const int n = species_.n;
  const std::span<const double> weights = species_.sampleWeights.first(static_cast<std::size_t>(n));
  const AddCovarResult added = addCovar(engine_, number, candidates_, n, basis_, engine_.dims.nadat, weights);
  // On a refusal the sums stay as they are, for there is no new basis column to take out of the
  // candidates.
  if (added != AddCovarResult::Added) return added;
  std::vector<double> coefficients(static_cast<std::size_t>(size()));
  const auto last = static_cast<std::size_t>(basis_.nvar - 1) * static_cast<std::size_t>(n);
  orthogm(candidates_.values, size(), n, std::span<const double>(basis_.values).subspan(last), n, 1, coefficients, 1,
          weights);
  // The new basis column has unit weighted length, so a candidate loses its squared coefficient:
  // 0.80 with coefficient 0.5 leaves 0.55. The added candidate stays in the table with nearly
  // nothing left, and the floor keeps its divisor above zero.
  for (std::size_t l = 0; l < coefficients.size(); ++l)
    sumOfSquares_[l] = std::max(sumOfSquares_[l] - coefficients[l] * coefficients[l], kSumOfSquaresFloor);
  return added;
}

}  // namespace engine
