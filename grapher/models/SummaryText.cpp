/*
 * Turns fit statistics into the texts shown in summaries, choosing decimals by size so that small
 * values keep significant digits and unusable ones read "Failed". The clipboard lines are then
 * joined from such finished texts, without further formatting.
 */
#include "models/SummaryText.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "project/numeric/FormatText.h"

namespace models {

namespace {

// Indexed by family code, then 0 for the distribution and 1 for the link; Gamma has two rows, one
// for each link.
const char* const kNames[5][2] = {
    {"Normal", "Identity"}, {"Binomial", "Logit"}, {"Poisson", "Log"}, {"Gamma", "Inverse"}, {"Gamma", "Log"}};

}  // namespace

std::string SignificantText(double value, int decimals, int digits) {
  constexpr int kMostDecimals = 12;
  // Zero has no logarithm, and an infinite or NaN result could not be converted to int, so these
  // keep the decimals asked for.
  if (value != 0 && std::isfinite(value)) {
    // For 0.0123 and 3 digits the floored logarithm is -2, so 3 - 1 + 2 = 4 decimals are needed.
    const int needed = digits - 1 - static_cast<int>(std::floor(std::log10(std::fabs(value))));
    if (needed > kMostDecimals) return grapher::Format("%.*g", digits, value);
    decimals = std::max(decimals, needed);
  }
  return grapher::Format("%.*f", decimals, value);
}

std::string DevianceText(double value) { return value >= 1 ? grapher::Format("%.2f", value) : SignificantText(value, 5, 3); }

std::string FText(double f) {
  // Written as a negation so that NaN fails too.
  if (!(f > 0)) return "Failed";
  return grapher::Format(f < 1 ? "%.3f" : f < 1000 ? "%.2f" : "%.2g", f);
}

std::string PText(double p) {
  if (p >= 1) return "Failed";
  return p >= 1e-6 ? grapher::Format("%.6f", p) : "< 1.0e-6";
}

std::string AicText(double aic) {
  if (!(aic > 0)) return "Failed";
  return aic <= 10000 ? SignificantText(aic, 3, 3) : grapher::Format("%.3g", aic);
}

std::string DistributionName(int family) { return family >= 0 && family <= 4 ? kNames[family][0] : ""; }

std::string LinkName(int family) { return family >= 0 && family <= 4 ? kNames[family][1] : ""; }

std::string FitStatisticsClipboardLines(const FitStatisticsTexts& t) {
  const std::pair<std::string, const std::string*> lines[] = {
      {"Response", &t.response},          {"Predictor(s)", &t.predictors},
      {"Distribution", &t.distribution},  {"Link function", &t.link},
      {"Null deviance", &t.nullDeviance}, {"Null model resid.DF", &t.nullDf},
      {"Deviance", &t.deviance},          {"Model resid. DF", &t.residualDf},
      {"F", &t.f},                        {"p", &t.p},
      {kAicLabel, &t.aic}};
  std::string text;
  for (const auto& [label, value] : lines) text += label + "\t" + *value + "\n";
  return text;
}

}  // namespace models
