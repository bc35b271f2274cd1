#pragma once
// The largest eigenvalue of a small symmetric matrix (cyclic Jacobi rotations).
#include <vector>

namespace engine {

// a: k by k, symmetric, row after row; destroyed.
double largestEigenvalue(std::vector<double>& a, int k);

}  // namespace engine
