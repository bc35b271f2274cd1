#pragma once
// The final scaling of the four ordination axes: per axis one factor for the sample side
// (weighted-average and linear-combination scores, coefficients) and one for the species.
#include <array>

#include "numeric/Kernels.h"
#include "ordination/ScoreSets.h"

namespace engine {

struct ScalingModel {
  int ity = 1;
  int neigz = 0;
  int iord = 0;
  int jord = 0;
  int scaling = 1;     // the scaling code of the method: +-1, +-2, +-3
  int rescalings = 0;  // nonlinear rescaling passes
  std::array<double, 4> eigenvalues{};
};

struct AxisFactors {
  double sample = 1.0;
  double species = 1.0;
};

// Hill's scaling: unimodal and detrended methods with a negative scaling code.
inline bool hillScaling(int ity, int scaling) { return ity >= 0 && scaling < 0; }

// Scales the scores in place and returns the factors applied (1 where nothing changed).
// nAct: active samples, over which the linear-combination scores and the root-mean-square
// scale run; data and grandTotal serve that scale.
std::array<AxisFactors, 4> scaleFac(const ScoreSets& scores, int nAct, const ScalingModel& model,
                                    const SparseRuns& data, double grandTotal);

}  // namespace engine
