#pragma once
// The texts of the fitted additive model's summary: its statistics, the nonlinearity test of
// each smooth term, and the tab-separated text of its Copy button.

#include <string>

#include "models/SummaryText.h"

namespace models {

class CGamModel;

struct GamSummaryTexts : FitStatisticsTexts {
  std::string predictorName[2];
  std::string nonlinearF[2], nonlinearP[2];
  bool twoPredictors = false;
};

GamSummaryTexts MakeGamSummary(const CGamModel& model);
// "Generalized Additive Model\t \n", then one "label\tvalue\n" line per value; the second
// predictor's test only for a surface.
std::string GamSummaryClipboardText(const GamSummaryTexts& texts);

}  // namespace models
