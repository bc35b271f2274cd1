#pragma once
// How the scaled scores of an axis relate to the data they approximate, whatever the
// scaling: the centred profiles (unimodal methods) or centred values (linear methods) e_ij
// are sum_k c_k x_ik u_jk over the axes, x and u the scaled sample and species scores.
#include <array>

#include "ordination/ScaleFac.h"

namespace engine {

struct AxisProducts {
  // c_k = lambda_k / (F_k G_k), F and G the sample and species factors of the scaling;
  // linear methods carry one more 1 / G (their sample weights sum to G).
  std::array<double, 4> scoreProduct{};
  // (lambda_k / G_k)^2: the part of a species' variance that axis k fits, per squared
  // scaled species score (in the units of the species' share; linear methods over G).
  std::array<double, 4> speciesFit{};
};

AxisProducts axisProducts(const ScalingModel& model, double grandTotal);

}  // namespace engine
