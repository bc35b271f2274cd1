#pragma once
// "Rescaling of ordination scores" (dialog 243): the scale factors of a diagram's species,
// sample and explanatory-variable scores, each within 0.01..100, applied to the score sets that
// hold ranges.
#include <array>
#include <optional>
#include <string>

#include "project/scores/ScoresBag.h"

namespace models {

class RescalingDlg {
 public:
  enum Set { kSpecies, kSamples, kExplanatory };
  static constexpr float kMinFactor = 0.01f;
  static constexpr float kMaxFactor = 100.0f;

  // The sets are not owned; each factor starts as its set's scale (1.0 for a set without ranges).
  RescalingDlg(grapher::ScoresBag& species, grapher::ScoresBag& samples, grapher::ScoresBag& explanatory);

  bool HasRanges(Set set) const { return sets_[set]->GetCount() > 0; }
  float Factor(Set set) const { return factors_[set]; }
  // The joint extent at factor 1 as "%.3f" without trailing zeros: horizontal minimum and
  // maximum, vertical minimum and maximum; empty texts for a set without ranges or a factor too
  // small to divide by.
  std::array<std::string, 4> RangeTexts(Set set) const;
  // Takes the three typed factors; the message for the first that is not a number in range,
  // with nothing changed.
  std::optional<std::string> SetFactorTexts(const std::array<std::string, 3>& texts);
  // OK: every set with ranges gets its factor.
  void Apply();

 private:
  std::array<grapher::ScoresBag*, 3> sets_;
  std::array<float, 3> factors_;
};

}  // namespace models
