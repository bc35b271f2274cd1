#pragma once
// Optimum and tolerance of a unimodal response curve b0 + b1 x + b2 x^2 on the linear-predictor
// scale, with their variances and Fieller's 95 % confidence limits of the optimum.

namespace models {

struct OptimumAndLimits {
  double optimum = 0;
  double tolerance = 0;
  double lower = 0;  // lower 100 and upper -100: the limits could not be determined
  double upper = 0;
  double toleranceVariance = 0;
  double optimumVariance = 0;
};

// s11, s22, s12: the variances of b1 and b2 and their covariance; df: residual degrees of
// freedom; predictorScale: the spread of the predictor's values (their range), in whose units
// the tests of a maximum and of estimated variances are made, so that their outcome is the same
// in any unit of the predictor. False (out untouched) when the curve has no maximum, its
// curvature is not estimated or the scale is not a positive number.
bool GetOptimumAndLimits(double b1, double b2, double s11, double s22, double s12, int df, double predictorScale,
                         OptimumAndLimits& out);

}  // namespace models
