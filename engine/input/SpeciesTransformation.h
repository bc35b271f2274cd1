#pragma once
// The transformation of the species values that the dialogue settles.
#include <array>
#include <vector>

namespace engine {

struct SpeciesTransformation {
  enum Code { None = 0, Log = 1, SquareRoot = 2, Piecewise = 3 };

  int code = None;
  double a = 1.0, b = 1.0;  // of ln(Ay+B)
  // Piecewise: the points (old value, new value), old values not falling; the first is
  // (0, the first couplet's new value), the last (1e10, the last couplet's new value).
  std::vector<std::array<double, 2>> points;

  // The table of the transformation as the SOL file records it: the points, or for the
  // other codes two points whose second old value is the code.
  std::vector<std::array<double, 2>> table() const;
  // The transformed value; not finite where the square root or the logarithm has none.
  double apply(double y) const;
  // Whether zeros change under the model or the transformation, so that they count as values.
  bool zeroSensitive(bool linear) const;
};

}  // namespace engine
