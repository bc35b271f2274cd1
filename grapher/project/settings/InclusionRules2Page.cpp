/*
 * Keeps four exclusion intervals, for correlations and t-values of two kinds of variables, and
 * counts the variables that lie outside them. Limits are clamped on loading, changed by Type as
 * text is entered and written back by Store. An interval whose upper end is not above its lower
 * end stands for no rule throughout.
 */
#include "project/numeric/ValueScale.h"
#include "project/settings/InclusionRules2Page.h"

#include <algorithm>
#include <cmath>

#include "dialogs/FieldValidation.h"
#include "project/document/ProjectSettings.h"
#include "project/numeric/FormatText.h"

namespace grapher {
namespace {

// An interval whose from is not below its to excludes nothing and is shown as 0 and 0.
InclusionRules2Page::Interval Shown(float from, float to, float limit) {
  // Clamping comes before the comparison, so an interval wholly beyond the limit vanishes:
  // t-values from 150 to 200 become 100 and 100, and are shown as 0 and 0.
  from = std::clamp(from, -limit, limit);
  to = std::clamp(to, -limit, limit);
  if (!(from < to)) return {0, 0};
  return {from, to};
}

// Correlations and t-values have no units: an interval shorter than 0.001 is none.
void StoreInterval(const InclusionRules2Page::Interval& shown, float& from, float& to) {
  if (std::fabs(shown[1] - shown[0]) < 0.001f) {
    // From above to marks the rule as unused; on the next load Shown turns 0.01 and 0 back into 0
    // and 0.
    from = 0.01f;
    to = 0;
  } else {
    from = shown[0];
    to = shown[1];
  }
}

bool Passes(float value, const InclusionRules2Page::Interval& interval) {
  if (!(interval[1] > interval[0])) return true;
  // The limits belong to the interval up to rounding of their own magnitude.
  const double slack = SameValueTolerance(std::fmax(std::fabs(interval[0]), std::fabs(interval[1])));
  // Passing means lying outside: with -0.2 to 0.2, a value of 0 is excluded and 0.5 passes. A NaN
  // fails both comparisons and is excluded.
  return value <= interval[0] - slack || value >= interval[1] + slack;
}

}  // namespace

const InclusionRules2Page::EditScale& InclusionRules2Page::Scale(Rule rule) {
  return rule == kEnvCorrelations || rule == kSupplCorrelations ? kCorrelation : kTValue;
}

InclusionRules2Page::Interval& InclusionRules2Page::Limits(Rule rule) {
  // The order must follow the Rule enum, in which t-values precede correlations for each kind.
  Interval* limits[kRules] = {&envTVal, &envCorE, &pasTVal, &pasCorE};
  return *limits[rule];
}

void InclusionRules2Page::Type(Rule rule, int end, const std::string& text) {
  static const char* const kNames[kRules] = {"Env. variables t-values", "Env. variables correlations",
                                             "Supplem. variables t-values", "Supplem. variables correlations"};
  const EditScale& scale = Scale(rule);
  const platform::NumberField field{Format("%s, %s", kNames[rule], end == 0 ? "From" : "To"), scale.minimum,
                                    scale.maximum};
  double value = 0;
  // Each rule owns two neighbouring slots, From then To: the To edit of kSupplTValues, rule 2,
  // uses slot 5.
  auto& refused = refused_[static_cast<std::size_t>(2 * rule + end)];
  refused = platform::numberField(field, text, value);
  if (!refused) Limits(rule)[static_cast<std::size_t>(end)] = static_cast<float>(value);
}

std::optional<std::string> InclusionRules2Page::Validate() const {
  // The slots follow the page's order, so the topmost faulty edit is reported first. From and To
  // are not compared, as a reversed pair is simply no rule.
  for (const auto& refused : refused_)
    if (refused) return refused;
  return std::nullopt;
}

std::string InclusionRules2Page::FormatEdit(float value, const EditScale& scale) {
  return Format(scale.format, static_cast<double>(value));
}

int InclusionRules2Page::SpinPosition(float value, const EditScale& scale) {
  // Rounding is needed because a float times the scale seldom lands on a whole number; a t-value
  // of 2.25 gives 22.5 and so position 23.
  return static_cast<int>(std::round(static_cast<double>(value) * scale.scale));
}

InclusionRules2Page::InclusionRules2Page(const CProjectSettings& s)
    : envCorE(Shown(s.EnvCorE[0], s.EnvCorE[1], 1.0f)),
      envTVal(Shown(s.EnvTVal[0], s.EnvTVal[1], 100.0f)),
      pasCorE(Shown(s.PasCorE[0], s.PasCorE[1], 1.0f)),
      pasTVal(Shown(s.PasTVal[0], s.PasTVal[1], 100.0f)) {}

void InclusionRules2Page::Store(CProjectSettings& s) const {
  StoreInterval(envCorE, s.EnvCorE[0], s.EnvCorE[1]);
  StoreInterval(pasCorE, s.PasCorE[0], s.PasCorE[1]);
  StoreInterval(envTVal, s.EnvTVal[0], s.EnvTVal[1]);
  StoreInterval(pasTVal, s.PasTVal[0], s.PasTVal[1]);
}

std::string InclusionRules2Page::CountText(const Interval& correlations, const Interval& tValues,
                                            const RuleValues& corE, const RuleValues& tVal) {
  if (!corE && !tVal) return "  ";
  // The correlations set the number of variables when both lists exist. A variable beyond the end
  // of the t-values is judged by its correlation alone.
  const std::size_t n = corE ? corE->size() : tVal->size();
  int passing = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (corE && i < corE->size() && !Passes((*corE)[i], correlations)) continue;
    if (tVal && i < tVal->size() && !Passes((*tVal)[i], tValues)) continue;
    ++passing;
  }
  return Format("%i", passing);
}

}  // namespace grapher
