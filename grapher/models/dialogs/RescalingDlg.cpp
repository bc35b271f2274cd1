#include "models/dialogs/RescalingDlg.h"

#include "project/numeric/NumberFormat.h"
#include "project/prompts/EditFloatDlg.h"

namespace models {

CRescalingDlg::CRescalingDlg(grapher::CScoresBag& species, grapher::CScoresBag& samples,
                             grapher::CScoresBag& explanatory)
    : sets_{&species, &samples, &explanatory} {
  for (int s = 0; s < 3; ++s) factors_[s] = sets_[s]->GetCount() > 0 ? sets_[s]->GetScale() : 1.0f;
}

std::array<std::string, 4> CRescalingDlg::RangeTexts(Set set) const {
  const float factor = factors_[set];
  if (!HasRanges(set) || !(factor > 0.00001f)) return {};
  const grapher::CScoresExtent e = sets_[set]->GetJointExtent();
  return {grapher::FormatTrimmed(e.xmin / factor), grapher::FormatTrimmed(e.xmax / factor),
          grapher::FormatTrimmed(e.ymin / factor), grapher::FormatTrimmed(e.ymax / factor)};
}

std::optional<std::string> CRescalingDlg::SetFactorTexts(const std::array<std::string, 3>& texts) {
  std::array<float, 3> taken = factors_;
  for (int s = 0; s < 3; ++s) {
    static const char* const kNames[] = {"Species scores", "Sample scores", "Explanatory variables"};
    grapher::CEditFloatDlg field(&taken[s], &kMinFactor, &kMaxFactor, kNames[s]);
    if (auto message = field.TakeText(texts[s])) return message;
    taken[s] = field.GetValue();
  }
  factors_ = taken;
  return std::nullopt;
}

void CRescalingDlg::Apply() {
  for (int s = 0; s < 3; ++s)
    if (sets_[s]->GetCount() > 0) sets_[s]->SetScale(factors_[s]);
}

}  // namespace models
