#pragma once
// The "Inclusion Rules 2" page: exclusion intervals for the correlations and t-values of the
// environmental and supplementary variables, and the live count of passing variables.
#include <array>
#include <optional>
#include <string>

#include "project/settings/RuleData.h"

namespace grapher {

class CProjectSettings;

class InclusionRules2Page {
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

  // The four rules in the order the page shows them.
  enum Rule { kEnvTValues, kEnvCorrelations, kSupplTValues, kSupplCorrelations, kRules };
  static const EditScale& Scale(Rule rule);
  Interval& Limits(Rule rule);

  // Text typed into a rule's From (end 0) or To (end 1) edit: a number within the limits is
  // taken at once; any other text is remembered, and refused by Validate until it is corrected.
  void Type(Rule rule, int end, const std::string& text);
  // The message for the first edit whose text was refused.
  std::optional<std::string> Validate() const;

  static std::string FormatEdit(float value, const EditScale& scale);
  // The spin position of a value: value x scale rounded half away from zero.
  static int SpinPosition(float value, const EditScale& scale);

  explicit InclusionRules2Page(const CProjectSettings& settings);
  void Store(CProjectSettings& settings) const;

  // Passing variables of one kind, "  " when neither rule can be judged.
  static std::string CountText(const Interval& correlations, const Interval& tValues, const RuleValues& corE,
                               const RuleValues& tVal);

  Interval envCorE{0, 0}, envTVal{0, 0}, pasCorE{0, 0}, pasTVal{0, 0};

 private:
  std::array<std::optional<std::string>, 2 * kRules> refused_;
};

}  // namespace grapher
