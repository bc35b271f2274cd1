#pragma once
// One local fit: the weighted least-squares polynomial of degree 1 or 2 in the offsets of a
// centre's neighbours. Its value at the centre is a linear combination of the responses, the
// centre's row of the operator L: L_j = w_j c(dx_j, dz_j) with c the polynomial whose
// coefficients are the first column g of the pseudo-inverse of the weighted cross products.
// The fitted value, the operator's trace and its sum of squares all follow from that row
// without forming it.

#include <string>

#include "loess/LocalSettings.h"
#include "loess/LocalSums.h"
#include "loess/Neighbourhood.h"
#include "loess/PseudoInverse.h"

namespace loesslib {

struct LocalSolution {
  double g[kMaxTerms];        // column 0 of the pseudo-inverse of the weighted cross products
  double moments[kMaxTerms];  // the weighted cross products of the terms with the responses
};

class LocalRegression {
 public:
  explicit LocalRegression(const LocalSettings& settings);

  int Terms() const { return terms_; }
  // Solves the local fit over the neighbours; without weight among them it is 0. False, with
  // the reason, when the pseudo-inverse fails.
  bool Solve(const Neighbours& neighbours, LocalSolution& solution, std::string& error) const;
  // The fit's value at the centre.
  double Value(const LocalSolution& solution) const;
  // The centre's operator row: its sum of squares and its product with the responses.
  void RowSums(const Neighbours& neighbours, const LocalSolution& solution, double& squares, double& value) const;

 private:
  LocalSettings settings_;
  int terms_ = 0;
  int exponent_[kMaxTerms][2] = {};  // each term's powers of dx and dz: 1, x, z, x^2, xz, z^2
};

}  // namespace loesslib
