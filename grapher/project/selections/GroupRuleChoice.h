#pragma once
// "Modify Group": a rule type, for three of them a data variable, and an inclusion interval;
// the items whose criterion lies in the interval are listed live and become the members on OK.
#include <string>
#include <utility>
#include <vector>

namespace grapher {

class ObjectsGroup;
class SelectionProject;

class GroupRuleChoice {
 public:
  static constexpr int kFirstRule = 2;
  static constexpr int kLastRule = 24;

  GroupRuleChoice(ObjectsGroup& group, const SelectionProject& project);

  static std::string RuleText(int rule);
  bool IsApplicable(int rule) const { return applicable_[static_cast<std::size_t>(rule - kFirstRule)]; }
  // The variable choice is offered when any of the three variable rules applies.
  bool OffersVariables() const;
  static bool UsesVariable(int rule) { return rule >= 14 && rule <= 16; }

  int GetRule() const { return rule_; }
  // The criterion of a rule; FROM and TO take its extent except on the first selection after
  // opening, which shows the stored interval.
  void SelectRule(int rule);
  void SelectVariable(int variableId);
  // "species", "env.variable", "suppl.variable" or a blank.
  std::string VariableKind() const;
  // Float variables of the rule's data (name, id); the chosen one's id.
  const std::vector<std::pair<std::string, int>>& Variables() const { return variables_; }
  int GetVariable() const { return variable_; }

  const std::string& FromText() const { return fromText_; }
  const std::string& ToText() const { return toText_; }
  const std::string& RangeText() const { return rangeText_; }
  // Reads both texts (a text that is no number reads as 0) and recomputes the passing items.
  void SetInterval(const std::string& fromText, const std::string& toText);
  // Labels and item numbers of the passing items, and "%i " with their count.
  const std::vector<std::pair<std::string, int>>& Passing() const { return passing_; }
  std::string PassCountText() const;
  const std::string& GetName() const { return name_; }
  const std::string& GetItemWord() const { return itemWord_; }
  // Writes rule, interval, variable and the passing items into the group; false when the
  // interval texts are not numbers.
  bool Store(std::string& message);

 private:
  void Compute(int variableId);

  ObjectsGroup& group_;
  const SelectionProject& project_;
  std::vector<bool> applicable_;
  std::vector<int> items_;
  std::vector<std::string> labels_;
  std::vector<float> values_;
  std::vector<std::pair<std::string, int>> variables_;
  std::vector<std::pair<std::string, int>> passing_;
  std::string name_;
  std::string itemWord_;
  int rule_ = kFirstRule;
  int variable_ = -1;
  bool firstTime_ = true;
  std::string fromText_;
  std::string toText_;
  std::string rangeText_;
  float from_ = 0;
  float to_ = 0;
};

}  // namespace grapher
