#pragma once
// The fixed table of ordination components' short names and the component code each carries.
#include <string>

namespace graph::plots {

// Component codes.
enum ComponentCode : int {
  kCodeSpecies = 1,
  kCodePoints = 2,
  kCodeVariableArrows = 3,
  kCodeTValues = 4,
  kCodeRegression = 7,
};

// The code of a short name of the table; -1 for a name outside it.
int ComponentCodeOf(const std::string& shortName);

}  // namespace graph::plots
