#pragma once
// Weighted least squares through the QR decomposition, in the calling style of the QR routines.

namespace models {

// Fits y on the first p columns of the n x p matrix x with weights w. With rank 0 on entry the
// weighted design is decomposed into qr, qraux and jpvt (tolerance 1e-7) and y is weighted in
// place; otherwise that decomposition is reused. b receives the coefficients in input column
// order (columns the decomposition left out get 0), fitted the unweighted fitted values (rows of
// zero weight from the design and b), qty Q'y. work1 and work2 hold n doubles, work3
// max(n, 2p).
int wqrls(const double* x, const int* n, const int* p, double* y, const double* w, double* b, double* fitted,
          double* qty, double* qr, double* qraux, int* rank, int* jpvt, double* work1, double* work2, double* work3);

}  // namespace models
