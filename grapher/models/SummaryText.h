#pragma once
// The value texts the generalised linear and additive models' summaries share.

#include <string>

namespace models {

// The models' AIC is not the log-likelihood one other programs print: every summary, report and
// copy names its formula.
inline constexpr const char* kAicFormula = "deviance + 2 x DF x dispersion";
inline constexpr const char* kAicLabel = "AIC (deviance + 2 x DF x dispersion)";
// The loess summary's R-squared is the squared correlation of the fit with the data, not
// 1 - RSS/TSS.
inline constexpr const char* kLoessR2Label = "R-squared (squared correlation of fit and data)";

// The statistics every fitted model's summary shows, as texts.
struct FitStatisticsTexts {
  std::string response, predictors, distribution, link;
  std::string nullDeviance, nullDf, deviance, residualDf, f, p, aic;
};
// One "label\tvalue\n" line per statistic, as the summaries' Copy buttons put them.
std::string FitStatisticsClipboardLines(const FitStatisticsTexts& texts);

// `decimals` decimals, or as many more as show `digits` significant digits: a value in small
// units, 0.0003 with 3 decimals, is "0.000300", not "0.000". Past 12 decimals, "%.<digits>g".
std::string SignificantText(double value, int decimals, int digits);

// "%.2f" from 1 up, else "%.5f" with at least 3 significant digits.
std::string DevianceText(double value);
// "Failed" unless positive; "%.3f" below 1, "%.2f" below 1000, "%.2g" beyond.
std::string FText(double f);
// "Failed" from 1 up; "%.6f" down to 1e-6; "< 1.0e-6" below.
std::string PText(double p);
// "Failed" unless positive; 3 decimals (SignificantText, 3 digits) up to 10000, "%.3g" beyond.
std::string AicText(double aic);
// The distribution and link of a family code 0..4; empty texts for another code.
std::string DistributionName(int family);
std::string LinkName(int family);

}  // namespace models
