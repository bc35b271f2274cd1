#pragma once
// How many generated cases a property test draws: its usual sample, or GRADIX_PROPERTY_CASES
// for a longer run.
#include <cstddef>
#include <cstdlib>

namespace propertytest {

inline std::size_t propertyCases(std::size_t usual) {
  const char* cases = std::getenv("GRADIX_PROPERTY_CASES");
  return cases && std::atol(cases) > 0 ? static_cast<std::size_t>(std::atol(cases)) : usual;
}

}  // namespace propertytest
