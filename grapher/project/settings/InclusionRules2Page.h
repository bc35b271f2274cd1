#pragma once
// The "Inclusion Rules 2" page: exclusion intervals for the correlations and t-values of the
// environmental and supplementary variables, and the live count of passing variables.
#include <array>
#include <string>

#include "project/settings/RuleData.h"

namespace grapher {

class CProjectSettings;

class CInclusionRules2Page {
 public:
  using Interval = std::array<float, 2>;
  // The limits, spin scale and format of a correlation or t-value edit.
  struct EditScale {
    float minimum, maximum;
    int scale;
    const char* format;
  };
  static constexpr EditScale kCorrelation{-1.0f, 1.0f, 100, "%.2f"};
  static constexpr EditScale kTValue{-100.0f, 100.0f, 10, "%.1f"};

  // An edit's text read with "%f" (0 when no number), held to the limits.
  static float ReadEdit(const std::string& text, const EditScale& scale);
  static std::string FormatEdit(float value, const EditScale& scale);
  // The spin position of a value: value x scale rounded half away from zero.
  static int SpinPosition(float value, const EditScale& scale);

  explicit CInclusionRules2Page(const CProjectSettings& settings);
  void Store(CProjectSettings& settings) const;

  // Passing variables of one kind, "  " when neither rule can be judged.
  static std::string CountText(const Interval& correlations, const Interval& tValues, const RuleValues& corE,
                               const RuleValues& tVal);

  Interval envCorE{0, 0}, envTVal{0, 0}, pasCorE{0, 0}, pasTVal{0, 0};
};

}  // namespace grapher
