#pragma once
// The candidates of forward selection with the basis they are held orthogonal to: each
// candidate's extra fit (the fit it would add to the basis), and the addition of a chosen
// candidate to the basis.
#include <span>
#include <vector>

#include "data/AnalysisData.h"
#include "prepare/CovariableBasis.h"
#include "Engine.h"
#include "ordination/SpeciesRegression.h"

namespace engine {

class CandidateSet {
 public:
  // candidates: one record of nvar values for each of the species.n active samples,
  // centred and orthogonal to the basis; basis: columns of the n active samples,
  // orthonormal under the sample weights.
  CandidateSet(Engine& engine, const SpeciesRegressionData& species, VariableTable candidates, VariableTable basis);

  int size() const { return candidates_.nvar; }
  int numberAt(int j) const { return candidates_.numbers[static_cast<std::size_t>(j)]; }
  const datafile::Label& labelAt(int j) const { return candidates_.labels[static_cast<std::size_t>(j)]; }
  std::span<const int> numbers() const { return candidates_.numbers; }
  std::span<const datafile::Label> labels() const { return candidates_.labels; }
  int position(int number) const;  // -1 when not a candidate
  std::vector<double> column(int j) const;
  const VariableTable& basis() const { return basis_; }

  // Each candidate's extra fit: its regression fit over D, over its sum of squares left by
  // the basis.
  std::vector<double> extraFits() const;

  // Appends the candidate numbered `number` to the basis (as the basis routine reports, with
  // its messages) and makes the other candidates orthogonal to it.
  AddCovarResult add(int number);

 private:
  Engine& engine_;
  SpeciesRegressionData species_;
  VariableTable candidates_;
  VariableTable basis_;
  std::vector<double> sumOfSquares_;  // of each candidate after the basis, floored
};

}  // namespace engine
