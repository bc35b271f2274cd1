#pragma once
// The four values of the permutation-test report as its dialog shows them.
#include <string>

#include "EngineEvents.h"

namespace gradwin::run {

struct TestReportText {
  std::string variable;      // both label halves
  std::string permutations;  // "%i"
  std::string fRatio;        // "%.3f"
  std::string pValue;        // "%6.4f"
};

TestReportText testReportText(const TestReport& report);

}  // namespace gradwin::run
