#pragma once
// The four values of the permutation-test report as its dialog shows them, or why the test
// could not be done.
#include <string>

#include "run/EngineEvents.h"

namespace gradwin::run {

struct TestReportText {
  std::string variable;      // both label halves
  std::string permutations;  // "%i"
  std::string fRatio;        // "%.3f"
  std::string pValue;        // "%6.4f"
  std::string refusal;       // why the test could not be done; empty when it was done
};

TestReportText testReportText(const TestReport& report);

}  // namespace gradwin::run
