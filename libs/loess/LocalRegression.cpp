/*
 * Turns the settings into a list of polynomial terms, then uses it to fill the cross-product
 * matrix and to lay out the coefficients of the centre's row. The constructor fixes the term order
 * that g and moments share, so a solution only suits an object with the same settings. Solve must
 * succeed before Value or RowSums reads its solution.
 */
#include "loess/LocalRegression.h"

#include <algorithm>

namespace loesslib {

LocalRegression::LocalRegression(const LocalSettings& settings) : settings_(settings), terms_(TermCount(settings)) {
  int t = 0;
  const auto add = [&](int i, int j) {
    exponent_[t][0] = i;
    exponent_[t][1] = j;
    ++t;
  };
  // The constant must stay term 0: Solve reads gram[0] as the total weight.
  add(0, 0);
  add(1, 0);
  if (settings.p == 2) add(0, 1);
  if (settings.degree != 2) return;
  if (!settings.dropSquare[0]) add(2, 0);
  if (settings.p == 2) {
    add(1, 1);
    if (!settings.dropSquare[1]) add(0, 2);
  }
}

bool LocalRegression::Solve(const Neighbours& neighbours, LocalSolution& solution, std::string& error) const {
  LocalSums sums;
  SumPowers(neighbours, settings_.p, settings_.degree, sums);
  const int k = terms_;
  double gram[kMaxTerms * kMaxTerms];
  for (int a = 0; a < k; ++a) {
    const int* ea = exponent_[a];
    // Multiplying two terms adds their powers: x times xz reads power[2][1].
    for (int b = 0; b < k; ++b) gram[a * k + b] = sums.power[ea[0] + exponent_[b][0]][ea[1] + exponent_[b][1]];
    solution.moments[a] = sums.moment[ea[0]][ea[1]];
  }
  // Neighbours that all carry weight 0 (the robustness passes can take every case's weight in a
  // neighbourhood) give the zero matrix, whose pseudo-inverse is 0: the local fit of least norm,
  // 0, as R's loess has it.
  if (!(gram[0] > 0)) {
    std::fill(solution.g, solution.g + k, 0.0);
    return true;
  }
  if (!PseudoInverseFirstColumn(gram, k, solution.g)) {
    error = "the local cross products cannot be inverted";
    return false;
  }
  return true;
}

double LocalRegression::Value(const LocalSolution& solution) const {
  double value = 0;
  for (int a = 0; a < terms_; ++a) value += solution.g[a] * solution.moments[a];
  return value;
}

void LocalRegression::RowSums(const Neighbours& neighbours, const LocalSolution& solution, double& squares,
                              double& value) const {
  double coefficient[kMaxDegree + 1][kMaxDegree + 1] = {};
  // Terms left out keep coefficient 0, so the row sums need no list of them.
  for (int a = 0; a < terms_; ++a) coefficient[exponent_[a][0]][exponent_[a][1]] = solution.g[a];
  SumRowProducts(neighbours, settings_.p, settings_.degree, coefficient, squares, value);
}

}  // namespace loesslib
