#pragma once
// t-values of the coefficients of the environmental variables.
#include <array>
#include <span>
#include <vector>

namespace engine {

struct TValueInput {
  std::span<const double> coefficients;  // q variables by four axes, column after column (leading dimension q)
  int q = 0;
  std::array<double, 4> correlations{};  // species-environment correlation of each axis
  // Weighted standard deviation of the scores each axis regressed: the summary's SPEC AX1-4.
  std::array<double, 4> axisSd{};
  // Per variable: the diagonal of the inverse of the weighted cross-products of the variables,
  // standardised before their adjustment for the covariables (the inflation factors).
  std::span<const double> inflation;
  int degreesOfFreedom = 0;  // residual: active samples - variables - covariables - 1
};

// The coefficients divided by their standard errors, in the layout of the coefficients; all 0
// when no degrees of freedom are left.
std::vector<double> tValues(const TValueInput& in);

}  // namespace engine
