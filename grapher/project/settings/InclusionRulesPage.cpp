/*
 * Holds fit and weight limits for samples and species as whole percentages, while the project
 * settings keep them as fractions. Text passes through TypePercentage, which takes or refuses it,
 * and FinishPercentage then puts the two ends of a range in order. Validate reports a refused
 * text, Store converts back to fractions, and CountText counts the items that meet the given
 * limits.
 */
#include "project/settings/InclusionRulesPage.h"

#include <algorithm>
#include <cmath>

#include "dialogs/FieldValidation.h"
#include "project/document/ProjectSettings.h"
#include "project/numeric/FormatText.h"

namespace grapher {

int InclusionRulesPage::Percent(float fraction) {
  // Rounds rather than truncates: 0.29 held as a float is slightly less, and truncation would show
  // 28. Clamping before the cast keeps the value within int.
  const double rounded = std::round(static_cast<double>(fraction) * 100.0);
  return static_cast<int>(std::clamp(rounded, 0.0, 100.0));
}

InclusionRulesPage::GroupChoice InclusionRulesPage::MakeGroupChoice(const std::vector<std::string>& groupNames,
                                                                       int chosen) {
  GroupChoice choice;
  if (groupNames.empty()) {
    choice.entries.emplace_back(" NO GROUP AVAILABLE ", -1);
    return choice;
  }
  choice.entries.emplace_back(" DO NOT USE ", -1);
  for (std::size_t i = 0; i < groupNames.size(); ++i) choice.entries.emplace_back(groupNames[i], static_cast<int>(i));
  // The "do not use" entry takes position 0, so group 2 is selected at position 3. A chosen index
  // without a group leaves the selection at its initial value.
  if (chosen >= 0 && chosen < static_cast<int>(groupNames.size())) choice.selected = chosen + 1;
  return choice;
}

void InclusionRulesPage::SyncRange(int& from, int& to, bool fromChanged) {
  // The end just edited wins and the other follows: 70 to 50 becomes 70 to 70 after a change of
  // from, and 50 to 50 after a change of to.
  if (to >= from) return;
  if (fromChanged)
    to = from;
  else
    from = to;
}

int InclusionRulesPage::Ranges::*InclusionRulesPage::Member(Percentage which) {
  // The order must match the Percentage enum, as must the names in TypePercentage.
  static constexpr int Ranges::*kMembers[kPercentages] = {&Ranges::fitFrom, &Ranges::fitTo, &Ranges::minAxisFit,
                                                          &Ranges::weightFrom, &Ranges::weightTo};
  return kMembers[which];
}

void InclusionRulesPage::TypePercentage(bool ofSamples, Percentage which, const std::string& text) {
  static const char* const kNames[kPercentages] = {"Fit Range From", "Fit Range To", "Lower Axis Minimum Fit",
                                                   "Weight Range From", "Weight Range To"};
  const platform::NumberField field{std::string(ofSamples ? "Samples " : "Species ") + kNames[which], 0, 100, true};
  double value = 0;
  // Species edits use the first kPercentages slots and samples the next, so a refusal on one side
  // does not hide or clear one on the other.
  auto& refused = refused_[static_cast<std::size_t>((ofSamples ? kPercentages : 0) + which)];
  refused = platform::numberField(field, text, value);
  if (refused) return;
  Ranges& ranges = ofSamples ? samples : species;
  // The other end is not adjusted yet: with a range from 20, the 8 typed on the way to 85 would
  // otherwise pull from down to 8.
  ranges.*Member(which) = static_cast<int>(value);
}

void InclusionRulesPage::FinishPercentage(bool ofSamples, Percentage which) {
  Ranges& ranges = ofSamples ? samples : species;
  // The minimum axis fit has no partner and needs no adjusting.
  if (which == kFitFrom || which == kFitTo) SyncRange(ranges.fitFrom, ranges.fitTo, which == kFitFrom);
  if (which == kWeightFrom || which == kWeightTo) SyncRange(ranges.weightFrom, ranges.weightTo, which == kWeightFrom);
}

std::optional<std::string> InclusionRulesPage::Validate() const {
  for (const auto& refused : refused_)
    if (refused) return refused;
  return std::nullopt;
}

InclusionRulesPage::InclusionRulesPage(const CProjectSettings& s) {
  samples = {Percent(s.sampleFit[0]), Percent(s.sampleFit[1]), Percent(s.sampleMinAxisFit), Percent(s.sampleW[0]),
             Percent(s.sampleW[1])};
  species = {Percent(s.speciesFit[0]), Percent(s.speciesFit[1]), Percent(s.speciesMinAxisFit), Percent(s.speciesW[0]),
             Percent(s.speciesW[1])};
  for (Ranges* r : {&samples, &species}) {
    // Stored ranges may be reversed; to is raised to from, so the page starts with ordered ranges.
    r->fitTo = std::max(r->fitTo, r->fitFrom);
    r->weightTo = std::max(r->weightTo, r->weightFrom);
  }
}

void InclusionRulesPage::Store(CProjectSettings& s) const {
  // Percent restores the same whole number on the next load, as its rounding absorbs the float's
  // error.
  auto f = [](int percent) { return static_cast<float>(percent * 0.01); };
  s.sampleFit = {f(samples.fitFrom), f(samples.fitTo)};
  s.speciesFit = {f(species.fitFrom), f(species.fitTo)};
  s.sampleMinAxisFit = f(samples.minAxisFit);
  s.speciesMinAxisFit = f(species.minAxisFit);
  s.sampleW[0] = f(samples.weightFrom);
  s.sampleW[1] = f(samples.weightTo);
  s.speciesW[0] = f(species.weightFrom);
  s.speciesW[1] = f(species.weightTo);
}

std::size_t InclusionRulesPage::JudgedCount(const RuleValues& axisFit, const RuleValues& fit, const RuleValues& weights,
                                            std::size_t items) {
  // The first list present sets the count, in the order axis fit, fit, weights; the item total
  // serves only when none is given.
  return axisFit ? axisFit->size() : fit ? fit->size() : weights ? weights->size() : items;
}

std::string InclusionRulesPage::CountText(const Ranges& r, const RuleValues& axisFit, const RuleValues& fit,
                                           const RuleValues& weights, const std::vector<std::uint8_t>* mask,
                                           bool samples, std::size_t items) {
  // With no list and no items there is nothing to judge. With items but no lists, the mask alone
  // decides, or all items pass.
  if (!axisFit && !fit && !weights && items == 0) return "??";
  const std::size_t n = JudgedCount(axisFit, fit, weights, items);
  // Fits and weights are shares (the limits are percentages), without units.
  constexpr double kSlack = 0.00001;
  // The slack keeps values on a limit inside: with 50 to 80, a share of exactly 0.5 or 0.8 passes.
  auto inside = [](double v, int from, int to) { return from * 0.01 - kSlack < v && v < to * 0.01 + kSlack; };
  int passing = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // An item must meet each rule whose list is given, and one beyond the end of such a list does
    // not pass. The negated comparison also drops a NaN.
    if (axisFit && (i >= axisFit->size() || !((*axisFit)[i] > r.minAxisFit * 0.01 - kSlack))) continue;
    if (fit && (i >= fit->size() || !inside((*fit)[i], r.fitFrom, r.fitTo))) continue;
    if (weights) {
      if (i >= weights->size() || !inside((*weights)[i], r.weightFrom, r.weightTo)) continue;
      // A weight range from 0 would admit samples of zero weight, so these are left out
      // separately; species of zero weight still count.
      if (samples && !((*weights)[i] >= 0.000001)) continue;
    }
    if (mask && (i >= mask->size() || (*mask)[i] == 0)) continue;
    ++passing;
  }
  return Format("%i", passing);
}

}  // namespace grapher
