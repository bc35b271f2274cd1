/*
 * Turns a fitted loess model into strings, then joins those strings into tab-separated lines for
 * the clipboard. The first step takes the settings from the model's options and the results from
 * the library's structure, so the model must be fitted before it. The second step sees only the
 * finished strings, so the copied numbers keep the rounding chosen in the first.
 */
#include "models/loess/LoessSummary.h"

#include <string>
#include <utility>

#include "datafilewriter/ReadBackText.h"
#include "models/loess/LoessModel.h"
#include "models/SummaryText.h"
#include "project/numeric/FormatText.h"

namespace models {

LoessSummaryTexts MakeLoessSummary(const CLoessModel& model) {
  const graph::LoessOptions& o = model.Options();
  const loess_struct& s = model.Structure();
  LoessSummaryTexts t;
  t.response = model.ResponseName();
  t.predictors = model.FirstName();
  // One predictor stands alone as A; two are joined as A*B.
  if (model.Second()) t.predictors += "*" + model.SecondName();
  t.distribution = o.robust ? "symmetric" : "Gaussian";
  t.span = datafile::readBackText(o.span, 0);  // as typed
  t.degree = grapher::Format("%i", o.degree);
  t.cases = grapher::Format("%i", model.CaseCount());
  t.enp = grapher::Format("%.1f", s.out.enp);
  t.rse = SignificantText(s.out.s, 4, 3);  // in the response's units, which may be small
  t.r2 = grapher::Format("%.3f", model.RSquared());
  return t;
}

std::string LoessSummaryClipboardText(const LoessSummaryTexts& t) {
  const std::pair<const char*, const std::string*> lines[] = {
      {"Response", &t.response}, {"Predictor(s)", &t.predictors}, {"Distribution", &t.distribution},
      {"Span", &t.span},         {"Degree", &t.degree},           {"N", &t.cases},
      {"ENP", &t.enp},           {"RSE", &t.rse},                 {kLoessR2Label, &t.r2}};
  std::string text = "Loess Model\t \n";
  for (const auto& [label, value] : lines) text += std::string(label) + "\t" + *value + "\n";
  return text;
}

}  // namespace models
