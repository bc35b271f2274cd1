#pragma once
// The first column of the pseudo-inverse of a small symmetric non-negative matrix, which is
// all a local fit needs to give its value at the centre. Small eigenvalues are treated as 0,
// so a neighbourhood with too few distinct points still gets the least-squares fit of least
// norm instead of a division by almost nothing.

namespace loesslib {

constexpr int kMaxTerms = 6;  // 1, x, z, x^2, xz, z^2

// g receives column 0 of the pseudo-inverse of the k x k matrix a (row-major, symmetric).
// False when every eigenvalue is negligible (the matrix is 0) or k is not 1 to kMaxTerms.
bool PseudoInverseFirstColumn(const double* a, int k, double* g);

}  // namespace loesslib
