#pragma once
// The eigenvalues of a symmetric matrix and the eigenvectors of its largest ones only: the
// matrix is reduced to tridiagonal form in blocks (reported to the progress, which may stop
// it between blocks), all eigenvalues follow from the tridiagonal form, and only the chosen
// eigenvectors are computed and turned back (in groups of columns, reported too). The work is
// shared among the processor's cores in parts fixed by the matrix alone, so the results are the
// same on any number of them.
#include <vector>

#include "dialogs/WorkProgress.h"

namespace distord {

class TridiagonalEigen {
 public:
  // Reduces the symmetric matrix of order n held in `matrix` (column-major); its upper
  // triangle and diagonal are read and replaced by the reduction, its strictly lower triangle
  // is left as it was. The matrix must outlive this object.
  TridiagonalEigen(std::vector<double>& matrix, int n, platform::WorkProgress& progress, const char* stage);

  // All n eigenvalues, ascending.
  std::vector<double> eigenvalues() const;

  // The unit eigenvectors of the `count` largest eigenvalues, the largest's first: vector c
  // at c * n .. c * n + n - 1.
  std::vector<double> largestEigenvectors(int count, platform::WorkProgress& progress, const char* stage) const;

 private:
  std::vector<double>& matrix_;
  int n_;
  std::vector<double> diagonal_, offDiagonal_, reflectorScales_;
};

}  // namespace distord
