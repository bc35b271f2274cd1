/*
 * Holds working copies of three scale factors beside pointers to their score sets, both indexed by
 * the Set enumeration. SetFactorTexts replaces the copies once the typed texts pass, RangeTexts
 * divides by them, and Apply writes them out, so no set changes before Apply.
 */
#include "models/dialogs/RescalingDlg.h"

#include "project/numeric/NumberFormat.h"
#include "project/prompts/EditFloatDlg.h"

namespace models {

RescalingDlg::RescalingDlg(grapher::ScoresBag& species, grapher::ScoresBag& samples,
                             grapher::ScoresBag& explanatory)
    : sets_{&species, &samples, &explanatory} {
  for (int s = 0; s < 3; ++s) factors_[s] = sets_[s]->GetCount() > 0 ? sets_[s]->GetScale() : 1.0f;
}

std::array<std::string, 4> RescalingDlg::RangeTexts(Set set) const {
  const float factor = factors_[set];
  // The factor multiplies the scores; it has no units.
  if (!HasRanges(set) || !(factor > 0.00001f)) return {};
  const grapher::ScoresExtent e = sets_[set]->GetJointExtent();
  return {grapher::FormatTrimmed(e.xmin / factor), grapher::FormatTrimmed(e.xmax / factor),
          grapher::FormatTrimmed(e.ymin / factor), grapher::FormatTrimmed(e.ymax / factor)};
}

std::optional<std::string> RescalingDlg::SetFactorTexts(const std::array<std::string, 3>& texts) {
  // The texts are taken into a copy, so when the third is refused, the first two, already
  // accepted, do not reach factors_.
  std::array<float, 3> taken = factors_;
  for (int s = 0; s < 3; ++s) {
    static const char* const kNames[] = {"Species scores", "Sample scores", "Explanatory variables"};
    grapher::EditFloatDlg field(&taken[s], &kMinFactor, &kMaxFactor, kNames[s]);
    if (auto message = field.TakeText(texts[s])) return message;
    taken[s] = field.GetValue();
  }
  factors_ = taken;
  return std::nullopt;
}

void RescalingDlg::Apply() {
  for (int s = 0; s < 3; ++s)
    if (sets_[s]->GetCount() > 0) sets_[s]->SetScale(factors_[s]);
}

}  // namespace models
