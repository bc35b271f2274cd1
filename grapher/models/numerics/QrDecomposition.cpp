#include "models/numerics/QrDecomposition.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cmath>

#include "models/numerics/Blas.h"

namespace models {

double d_sign(const double* a, const double* b) { return *b >= 0 ? std::fabs(*a) : -std::fabs(*a); }

namespace {

// Moves column l to position last, shifting the columns between one place left, and rotates the
// per-column bookkeeping the same way.
void MoveColumnToEnd(double* x, int ldx, int n, int p, int l, int last, double* qraux, int* jpvt, double* work) {
  if (l >= last) return;
  auto rotate = [&](auto* v) { std::rotate(v + l - 1, v + l, v + last); };
  for (int i = 0; i < n; ++i) {
    double keep = x[i + (l - 1) * ldx];
    for (int j = l; j < last; ++j) x[i + (j - 1) * ldx] = x[i + j * ldx];
    x[i + (last - 1) * ldx] = keep;
  }
  rotate(qraux);
  rotate(jpvt);
  rotate(work);
  rotate(work + p);
}

// Reflects `count` columns (leading dimension ld, `length` rows from `first`) by the Householder
// vector v, whose leading element is the reflection's pivot. The columns pass by a stretch of
// rows at a time, so that the vector's stretch stays in the cache while each column meets it,
// instead of the whole vector being read again for every column. Each column's dot product keeps
// blas::Dot's running sums and each update is blas::Axpy's, so every column ends as it would
// when reflected alone.
MODELS_VECTOR_KERNEL void ReflectColumns(const double* v, int length, double* first, int count, std::ptrdiff_t ld) {
  constexpr int kStretch = 512;  // rows; a multiple of 4
  constexpr int kGroup = 16;     // columns that share one pass over the vector
  const int whole = length - length % 4;
  for (int group = 0; group < count; group += kGroup) {
    const int columns = std::min(kGroup, count - group);
    double* x = first + group * ld;
    std::array<blas::DotSums, kGroup> sums{};
    for (int from = 0; from < whole; from += kStretch)
      for (int j = 0; j < columns; ++j) sums[j].Add(v, x + j * ld, from, std::min(from + kStretch, whole));
    std::array<double, kGroup> t{};
    for (int j = 0; j < columns; ++j) t[j] = -sums[j].Total(v, x + j * ld, whole, length) / v[0];
    for (int from = 0; from < length; from += kStretch)
      for (int j = 0; j < columns; ++j) blas::AxpyRange(t[j], v, x + j * ld, from, std::min(from + kStretch, length));
  }
}

// Applies the Householder reflection whose vector is u (length rows) to v.
MODELS_VECTOR_KERNEL void Reflect(const double* u, int length, double* v) {
  const double t = -blas::Dot(length, u, v) / u[0];
  blas::Axpy(length, t, u, v);
}

}  // namespace

MODELS_VECTOR_KERNEL int dqrdc2(double* x, const int* ldx, const int* n, const int* p, double* qraux, int* jpvt, double* work, int* k,
           const double* tol) {
  const int ld = *ldx, rows = *n, cols = *p;
  auto X = [&](int i, int j) -> double& { return x[(i - 1) + static_cast<long>(j - 1) * ld]; };
  double* norms = work;          // updated column norms
  double* initial = work + cols; // the columns' norms before the reduction
  for (int j = 1; j <= cols; ++j) {
    qraux[j - 1] = norms[j - 1] = initial[j - 1] = blas::Norm(rows, &X(1, j));
  }
  int lup = std::min(rows, cols);
  int pc = cols;
  int l = 1;
  while (l <= lup) {
    qraux[l - 1] = 0;
    double nrmxl = blas::Norm(rows - l + 1, &X(l, l));
    const double ratio = initial[l - 1] > 0 ? nrmxl / initial[l - 1] : initial[l - 1];
    if (ratio < *tol) {
      MoveColumnToEnd(x, ld, rows, cols, l, pc, qraux, jpvt, work);
      --pc;
      lup = std::min(lup, pc);
      continue;
    }
    if (l == rows) break;
    if (nrmxl != 0) {
      if (X(l, l) != 0) nrmxl = d_sign(&nrmxl, &X(l, l));
      blas::Scale(rows - l + 1, 1.0 / nrmxl, &X(l, l));
      X(l, l) += 1.0;
      ReflectColumns(&X(l, l), rows - l + 1, &X(l, l + 1), pc - l, ld);
      for (int j = l + 1; j <= pc; ++j) {
        if (qraux[j - 1] == 0) continue;
        const double ratioJ = std::fabs(X(l, j)) / qraux[j - 1];
        const double tt = std::max(1.0 - ratioJ * ratioJ, 0.0);
        const double scaled = qraux[j - 1] / norms[j - 1];
        if (1.0 + 0.05 * tt * scaled * scaled != 1.0) {
          qraux[j - 1] *= std::sqrt(tt);
        } else {
          qraux[j - 1] = norms[j - 1] = blas::Norm(rows - l, &X(l + 1, j));
        }
      }
      qraux[l - 1] = X(l, l);
      X(l, l) = -nrmxl;
    }
    ++l;
  }
  *k = lup;
  return 0;
}

int dqrsl(double* x, const int* ldx, const int* n, const int* k, const double* qraux, const double* y, double* qy,
          double* qty, double* b, double* rsd, double* xb, const int* job, int* info) {
  const int ld = *ldx, rows = *n, rank = *k, code = *job;
  auto X = [&](int i, int j) -> double& { return x[(i - 1) + static_cast<long>(j - 1) * ld]; };
  *info = 0;
  const bool cqy = code / 10000 != 0;
  const bool cqty = code % 10000 != 0;
  const bool cb = (code % 1000) / 100 != 0;
  const bool cr = (code % 100) / 10 != 0;
  const bool cxb = code % 10 != 0;
  const int ju = std::min(rank, rows - 1);

  if (ju == 0) {
    if (cqy) qy[0] = y[0];
    if (cqty) qty[0] = y[0];
    if (cxb) xb[0] = y[0];
    if (cb) {
      if (X(1, 1) != 0) {
        b[0] = y[0] / X(1, 1);
      } else {
        *info = 1;
      }
    }
    if (cr) rsd[0] = 0;
    return 0;
  }
  // Applies the j-th Householder vector to v (rows j..n), with qraux as its leading element.
  auto reflect = [&](int j, double* v) {
    const double diagonal = X(j, j);
    X(j, j) = qraux[j - 1];
    Reflect(&X(j, j), rows - j + 1, v + j - 1);
    X(j, j) = diagonal;
  };
  if (cqy) blas::Copy(rows, y, qy);
  if (cqty) blas::Copy(rows, y, qty);
  if (cqy)
    for (int j = ju; j >= 1; --j)
      if (qraux[j - 1] != 0) reflect(j, qy);
  if (cqty)
    for (int j = 1; j <= ju; ++j)
      if (qraux[j - 1] != 0) reflect(j, qty);
  if (cb) blas::Copy(rank, qty, b);
  if (cxb) blas::Copy(rank, qty, xb);
  if (cr && rank < rows) blas::Copy(rows - rank, qty + rank, rsd + rank);
  if (cxb)
    for (int i = rank + 1; i <= rows; ++i) xb[i - 1] = 0;
  if (cr)
    for (int i = 1; i <= rank; ++i) rsd[i - 1] = 0;
  if (cb) {
    for (int j = rank; j >= 1; --j) {
      if (X(j, j) == 0) {
        *info = j;
        break;
      }
      b[j - 1] /= X(j, j);
      if (j > 1) blas::Axpy(j - 1, -b[j - 1], &X(1, j), b);
    }
  }
  if (cr || cxb) {
    for (int j = ju; j >= 1; --j) {
      if (qraux[j - 1] == 0) continue;
      if (cr) reflect(j, rsd);
      if (cxb) reflect(j, xb);
    }
  }
  return 0;
}

int ubacksolve(const double* r, const int* ldr, const int* k, double* b, const int* nb, int* info) {
  const int ld = *ldr;
  *info = 0;
  for (int c = *k; c >= 1; --c) {
    const double diagonal = r[(c - 1) + static_cast<long>(c - 1) * ld];
    if (diagonal == 0) {
      *info = c;
      return 0;
    }
    for (int i = 1; i <= *nb; ++i) {
      double* column = b + static_cast<long>(i - 1) * ld;
      column[c - 1] /= diagonal;
      if (c > 1) blas::Axpy(c - 1, -column[c - 1], r + static_cast<long>(c - 1) * ld, column);
    }
  }
  return 0;
}

int dqrapply(double* x, const int* n, const double* qraux, const int* k, const double* y, const int* ny, double* out1,
             double* out2, const int* job, int* info) {
  *info = 0;
  const int code = *job;
  if (code != 1 && code != 10 && code != 100 && code != 1000 && code != 10000) {
    *info = -1;
    return 0;
  }
  const long rows = *n;
  double unused = 0;
  for (int i = 0; i < *ny; ++i) {
    const double* column = y + i * rows;
    double* first = out1 + i * rows;
    double* second = code == 100 ? out2 + static_cast<long>(i) * *k : out2 + i * rows;
    double* qy = code == 10000 ? first : &unused;
    double* qty = code == 10000 ? &unused : first;
    double* b = code == 100 ? second : &unused;
    double* rsd = code == 10 ? second : &unused;
    double* xb = code == 1 ? second : &unused;
    int columnInfo = 0;
    dqrsl(x, n, n, k, qraux, column, qy, qty, b, rsd, xb, job, &columnInfo);
    if (columnInfo != 0) *info = columnInfo;
  }
  return 0;
}

}  // namespace models
