#pragma once
// The fits that a permutation test compares, computed for one permutation after another
// without repeating the analysis: the species data are scaled once into the weighted space
// of the analysis, where the residuals of the null model are permuted among the samples
// (each sample's weight stays with its explanatory values) and projected on the
// explanatory variables and on the covariables. Everything that does not change under
// permutation (the scaled sparse data, the bases, the projections of the data on the null
// model) is prepared once; a permutation costs one pass over the sparse store.
#include <span>
#include <vector>

#include "numeric/Kernels.h"

namespace engine {

struct TestData {
  int n = 0;  // active samples
  int m = 0;  // species
  SparseRuns data;
  std::span<const double> sampleWeights;   // p_i, summing to 1
  std::span<const double> speciesWeights;  // v_j
  std::span<const char> fittedSpecies;     // per species: takes part in the fits (Standardised)
  double fitDivisor = 0.0;                 // D: fits are sums of b_j^2 / v_j over D
  bool centred = true;                     // the species are centred: the trivial direction is removed
  std::span<const double> basis;           // covariable columns, orthonormal under p, leading dimension basisLd
  int basisLd = 0;
  int covariables = 0;
  std::span<const double> explanatory;  // `variables` values a sample, centred and adjusted for the covariables
  int variables = 0;
};

// What one permuted data set gives: the fit of all explanatory variables (the sum of the
// canonical eigenvalues), the first canonical eigenvalue, and the fit of the null model's
// covariables (the trivial direction included), which permuted residuals no longer avoid.
struct PermutedFit {
  double trace = 0.0;
  double first = 0.0;
  double covariables = 0.0;
};

class PermutationFits {
 public:
  explicit PermutationFits(const TestData& data);

  int rank() const { return px_; }  // independent explanatory variables

  // Which residuals are permuted: under the full model those left by the covariables and the
  // explanatory variables together, under the reduced model those left by the covariables.
  // With the leverage correction each sample's residuals are divided by the root of one
  // less its leverage. Call before fitting.
  void useModel(bool fullModel, bool leverageCorrection);

  // A sample whose leverage reached 1: its correction was floored.
  bool leverageFloored() const { return floored_; }

  // pi[p] is the sample whose residuals go to sample baseOrder[p].
  PermutedFit fit(std::span<const int> baseOrder, std::span<const int> pi) const;
  // Permutation r is pis[r * n ..]; the results do not depend on the number of threads.
  void fitAll(std::span<const int> baseOrder, std::span<const int> pis, std::span<PermutedFit> out, int threads) const;

 private:
  struct Work {
    std::vector<double> moved, products, nullPart, cross;
  };
  PermutedFit fit(std::span<const int> baseOrder, std::span<const int> pi, Work& w) const;

  int n_ = 0, m_ = 0;
  SparseRuns data_;
  std::vector<double> scaled_;  // per stored value: y / sqrt(p_i v_j D)
  int px_ = 0;                  // explanatory columns of a_
  int k_ = 0;                   // columns of a_: explanatory, then null model
  int r0_ = 0;                  // columns of b_
  std::vector<double> a_;       // n rows of k_: what the permuted residuals are projected on
  std::vector<std::vector<double>> nullModel_, withExplanatory_;  // orthonormal columns
  std::vector<double> b_;       // n rows of r0_: the null model whose residuals are permuted
  std::vector<double> g_;       // r0_ rows of m: b_' times the scaled data
  std::vector<double> rowScale_;
  bool floored_ = false;
};

}  // namespace engine
