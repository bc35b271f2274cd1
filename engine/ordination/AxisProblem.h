#pragma once
// What the extraction of one ordination axis works on: the prepared species data, the
// weights, the covariable basis, the explanatory variables of constrained axes, the axes
// already extracted, and the model of the analysis.
#include <array>
#include <span>
#include <vector>

#include "numeric/Kernels.h"

namespace engine {

// Removal of earlier axes by detrending by segments (analyses with ITY 0).
class SegmentDetrending {
 public:
  virtual ~SegmentDetrending() = default;
  // Detrends x with respect to earlier axis `axis` (0-based), with the sample totals as weights.
  virtual void detrend(std::span<double> x, int axis) = 0;
};

struct AxisResult;

// Nonlinear rescaling of a finished axis.
class AxisRescaling {
 public:
  virtual ~AxisRescaling() = default;
  // One pass over the axis; prints its report when asked.
  virtual void rescale(AxisResult& axis, int axisIndex, bool print) = 0;
};

struct AxisProblem {
  int n = 0;  // active samples
  int m = 0;  // species
  SparseRuns data;
  std::span<const double> sampleDivisors;   // R: sample totals (weights for linear methods)
  std::span<const double> speciesDivisors;  // C: species totals (weights for linear methods)
  std::span<const double> w;                // normalised sample weights
  std::span<const double> speciesWeights;   // normalised species weights, for centring species scores
  bool samplesCentred = false;

  int ity = 1;
  int neigz = 0;  // the first neigz axes are constrained
  int iord = 0;
  int jord = 0;

  std::span<const double> basis;  // covariable basis: ncov columns of basisLd rows
  int basisLd = 0;
  int ncov = 0;
  int addedAxisCovariables = 0;   // covariables made of the axes of an earlier analysis

  std::span<const double> z;        // explanatory variables, nExpl a sample, standardised
  int nExpl = 0;
  std::span<const double> inverse;  // packed inverse of sum_i R_i z_i z_i'

  std::array<std::span<const double>, 3> axes;  // sample scores of the axes before, normalised
  int positiveSpecies = 0;  // species with a positive total
  int reportMode = 0;       // 0 full report, +-10001 eigenvalue only, other values silent
  int rescalings = 0;

  SegmentDetrending* detrending = nullptr;  // required when ity is 0
  AxisRescaling* rescaling = nullptr;       // required when rescalings > 0
};

struct AxisResult {
  std::vector<double> x;  // sample scores: weighted mean 0 (unless ity -100), sum of squares 1
  std::vector<double> u;  // species scores
  double eigenvalue = 0.0;
  double gradientLength = 0.0;
  std::vector<double> canonical;   // coefficients of a constrained axis
  std::vector<double> covariable;  // coefficients of the last orthogonalisation to the basis
};

}  // namespace engine
