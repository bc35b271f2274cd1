#include "ordination/CovarianceScale.h"

#include <cmath>

namespace engine {

// The standardisation stores y = a_i w_j ytilde_ij / sqrt(T), ytilde the centred data as read.
// With scaling 2 the sample scores x have unit weighted variance and a species score is
// u_j = sum_i x_i y_ij / w_j = G cov_p(ytilde_j, x) / sqrt(T), p_i = a_i / G. So
// cov_p(ytilde_j, x) = u_j sqrt(T) / G: a = T, b = G^2. Scaling 1 moves sqrt(lambda) from the
// species to the samples, so either way sum_k x_ik u_jk sqrt(T) / G gives back ytilde_ij.
double covarianceScale(double totalSumOfSquares, double grandTotal) {
  return std::sqrt(totalSumOfSquares / (grandTotal * grandTotal));
}

}  // namespace engine
