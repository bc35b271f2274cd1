/*
 * Formats a permutation-test report for display, choosing between computed numbers and a refusal
 * with its reason.
 */
#include "run/TestReportText.h"

#include <cstdio>

#include "EngineCallbacks.h"

namespace gradwin::run {

TestReportText testReportText(const TestReport& report) {
  // Nothing was computed: no number is shown.
  if (report.untestable != 0)
    return {report.firstHalf + report.secondHalf, "0", "none", "none",
            std::string("The test cannot be done: ") + engineUntestableReason(report.untestable) + "."};
  char f[64], p[64];
  std::snprintf(f, sizeof f, "%.3f", report.fRatio);
  std::snprintf(p, sizeof p, "%6.4f", report.pValue);
  // The label halves are joined unpadded, and the empty last field marks a test that was done.
  return {report.firstHalf + report.secondHalf, std::to_string(report.permutations), f, p, {}};
}

}  // namespace gradwin::run
