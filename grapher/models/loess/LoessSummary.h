#pragma once
// The texts of the fitted loess model's summary and the tab-separated text of its Copy button.

#include <string>

namespace models {

class CLoessModel;

struct LoessSummaryTexts {
  std::string response, predictors, distribution, span, degree, cases, enp, rse, r2;
};

// The model is fitted.
LoessSummaryTexts MakeLoessSummary(const CLoessModel& model);
// "Loess Model\t \n", then one "label\tvalue\n" line per value.
std::string LoessSummaryClipboardText(const LoessSummaryTexts& texts);

}  // namespace models
