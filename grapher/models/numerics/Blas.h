#pragma once
// The level-1 routines the least-squares fits spend their time in. The dot product and the norm
// are summed in four running sums, which the processor adds in parallel where a single sum waits
// for each addition in turn; the sums and the updates work on four doubles at a time in the
// processor's vector registers. Each lane does the arithmetic a plain loop does, in the same
// order, so the results do not depend on the width of the registers.

#include <cmath>
#include <cstddef>
#include <cstring>

extern "C" {
double dnrm2_(const int* n, const double* x, const int* incx);
}

// Marks a function whose loops use these routines: on x86-64 it is built twice, for the AVX2
// registers and for the basic instruction set, and the processor's own choice is taken at load
// time. Both do the same arithmetic (no fused multiply-add), so the results are the same.
#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define MODELS_VECTOR_KERNEL __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef MODELS_VECTOR_KERNEL
#define MODELS_VECTOR_KERNEL
#endif

namespace models::blas {

// Four doubles a register operation: one AVX register, or two SSE registers where the processor
// (or the build) has no AVX. Values of this type are never passed to or returned from a function,
// so no calling convention depends on the processor.
using Quad = double __attribute__((vector_size(32)));

// The four running sums of a dot product, lane k summing the rows 4i + k, carried from one
// stretch of rows to the next.
struct DotSums {
  Quad sums{0, 0, 0, 0};
  // Adds x[i] y[i] for i in [from, to); to - from is a multiple of 4.
  void Add(const double* x, const double* y, int from, int to) {
    for (int i = from; i < to; i += 4) {
      Quad a, b;
      std::memcpy(&a, x + i, sizeof a);
      std::memcpy(&b, y + i, sizeof b);
      sums += a * b;
    }
  }
  // The total, with the rows [from, to) that did not fill a group of four added to the first sum.
  double Total(const double* x, const double* y, int from, int to) const {
    double s0 = sums[0];
    for (int i = from; i < to; ++i) s0 += x[i] * y[i];
    return (s0 + sums[1]) + (sums[2] + sums[3]);
  }
};

inline double Dot(int n, const double* x, const double* y) {
  const int whole = n > 0 ? n - n % 4 : 0;
  DotSums sums;
  sums.Add(x, y, 0, whole);
  return sums.Total(x, y, whole, n);
}
// y[i] += a x[i] for i in [from, to).
inline void AxpyRange(double a, const double* x, double* y, int from, int to) {
  const Quad scale{a, a, a, a};
  int i = from;
  for (; i + 4 <= to; i += 4) {
    Quad u, w;
    std::memcpy(&u, x + i, sizeof u);
    std::memcpy(&w, y + i, sizeof w);
    w += scale * u;
    std::memcpy(y + i, &w, sizeof w);
  }
  for (; i < to; ++i) y[i] += a * x[i];
}
inline void Axpy(int n, double a, const double* x, double* y) { AxpyRange(a, x, y, 0, n); }
// The plain root of the sum of squares; the reference routine's scaled sum only where squares
// could overflow or underflow.
inline double Norm(int n, const double* x) {
  if (n <= 0) return 0.0;
  const double squares = Dot(n, x, x);
  if (std::isfinite(squares) && squares > 1e-280 && squares < 1e280) return std::sqrt(squares);
  const int one = 1;
  return dnrm2_(&n, x, &one);
}
inline void Scale(int n, double a, double* x) {
  for (int i = 0; i < n; ++i) x[i] *= a;
}
inline void Copy(int n, const double* x, double* y) {
  if (n > 0) std::memmove(y, x, static_cast<std::size_t>(n) * sizeof(double));
}

}  // namespace models::blas
