#pragma once
// The texts of the fitted GLM's summary: its statistics, the optimum and tolerance of a
// unimodal curve, the coefficient table, and the tab-separated text of its Copy button.

#include <string>
#include <vector>

#include "models/SummaryText.h"

namespace models {

class CGlmModel;

struct GlmSummaryTexts : FitStatisticsTexts {
  std::string optimum, optimumSe, optimumInterval, tolerance, toleranceSe, maximum;
  struct Row {
    std::string term, coefficient, se, t;
  };
  std::vector<Row> rows;
};

GlmSummaryTexts MakeGlmSummary(const CGlmModel& model);
// "Generalized Linear Model\t \n", one "label\tvalue\n" line per value, then the table.
std::string GlmSummaryClipboardText(const GlmSummaryTexts& texts);

}  // namespace models
