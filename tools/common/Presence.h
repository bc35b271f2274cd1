#pragma once
// When the data tools count a value as present: above 0, a rule that holds in any units (a
// table in kg/kg, or scaled by 1e-6, counts as the same table in grams).

namespace tools {

inline bool isPresent(double value) { return value > 0.0; }

}  // namespace tools
