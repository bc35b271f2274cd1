#include "TestReportText.h"

#include <cstdio>

namespace gradwin::run {

TestReportText testReportText(const TestReport& report) {
  char f[64], p[64];
  std::snprintf(f, sizeof f, "%.3f", report.fRatio);
  std::snprintf(p, sizeof p, "%6.4f", report.pValue);
  return {report.firstHalf + report.secondHalf, std::to_string(report.permutations), f, p};
}

}  // namespace gradwin::run
