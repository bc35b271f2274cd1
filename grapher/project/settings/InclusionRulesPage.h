#pragma once
// The "Inclusion Rules" page: fit, lower-axis fit and weight ranges of species and samples as
// whole percentages, the group each kind is limited to, and the live count of passing items.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "project/settings/RuleData.h"

namespace grapher {

class CProjectSettings;

class InclusionRulesPage {
 public:
  // Percentages of one item kind.
  struct Ranges {
    int fitFrom = 0, fitTo = 100, minAxisFit = 0, weightFrom = 0, weightTo = 100;
  };
  // The group choice entries: names with the group's position (-1 for none) and the chosen entry.
  struct GroupChoice {
    std::vector<std::pair<std::string, int>> entries;
    int selected = 0;
    bool HasGroups() const { return entries.size() > 1; }
    int ChosenGroup() const { return entries[static_cast<std::size_t>(selected)].second; }
  };

  // A fraction as a percentage: rounded half away from zero and held to 0..100.
  static int Percent(float fraction);
  static GroupChoice MakeGroupChoice(const std::vector<std::string>& groupNames, int chosen);
  // After one end of a range changed, the other follows when to would fall below from.
  static void SyncRange(int& from, int& to, bool fromChanged);

  explicit InclusionRulesPage(const CProjectSettings& settings);
  void Store(CProjectSettings& settings) const;

  enum Percentage { kFitFrom, kFitTo, kMinAxisFit, kWeightFrom, kWeightTo, kPercentages };
  static int Ranges::*Member(Percentage which);
  // Text typed into a percentage of species (samples false) or samples: a whole number within
  // 0..100 is taken at once; any other text is remembered, and refused by Validate until it is
  // corrected. The other end of the range stays: the text may be a number still being typed.
  void TypePercentage(bool samples, Percentage which, const std::string& text);
  // The edit of a percentage ended (focus left, Return, an arrow step): the other end of its
  // range follows when to would fall below from.
  void FinishPercentage(bool samples, Percentage which);
  // The message for the first percentage whose text was refused.
  std::optional<std::string> Validate() const;

  // The passing count of species (samples false) or samples; mask: the chosen group's
  // membership over the items, or null. Without values for any rule, each of the `items` passes
  // the rules; "??" only when even their number is unknown.
  static std::string CountText(const Ranges& ranges, const RuleValues& axisFit, const RuleValues& fit,
                               const RuleValues& weights, const std::vector<std::uint8_t>* mask, bool samples,
                               std::size_t items);
  // How many items the rules judge: as many as the first rule with values has, else `items`.
  static std::size_t JudgedCount(const RuleValues& axisFit, const RuleValues& fit, const RuleValues& weights,
                                 std::size_t items);

  Ranges species;
  Ranges samples;

 private:
  std::array<std::optional<std::string>, 2 * kPercentages> refused_;
};

}  // namespace grapher
