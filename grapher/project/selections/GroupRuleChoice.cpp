/*
 * Keeps the state of editing a group's rule: the rule, its variable, the interval texts and the
 * items that pass. SelectRule leads to Compute, by way of SelectVariable when the rule reads a
 * data variable. Compute gets the criterion values from the group and ends in SetInterval, which
 * rebuilds the passing items. The group receives the new definition only in Store.
 */
#include "project/numeric/ValueScale.h"
#include "project/selections/GroupRuleChoice.h"

#include <cmath>
#include <optional>

#include "dialogs/FieldValidation.h"
#include "project/numeric/FormatText.h"
#include "project/numeric/NumberFormat.h"
#include "project/selections/ObjectListChoice.h"
#include "project/selections/ObjectsGroup.h"
#include "project/selections/SelectionProject.h"
#include "project/variables/VarCollection.h"

namespace grapher {
namespace {

const char* const kOrdinals[] = {"first", "second", "third", "fourth"};

// A bound of the rule's interval: the message naming it when the text is no number.
std::optional<std::string> ReadBound(const char* name, const std::string& text, float& value) {
  // A refused text leaves value as it was, so callers set it beforehand.
  double v = 0;
  if (auto message = platform::numberField({name, -1e30, 1e30}, text, v)) return message;
  value = static_cast<float>(v);
  return std::nullopt;
}

// The data kind (species 0, environmental 2, supplementary 3) whose variable a rule reads.
int DataKind(int rule) { return rule == 14 ? 0 : rule == 15 ? 2 : 3; }

}  // namespace

GroupRuleChoice::GroupRuleChoice(ObjectsGroup& group, const SelectionProject& project)
    : group_(group), project_(project), name_(group.GetName()), itemWord_(group.GetItemWord()) {
  // Filled in rule order before anything else asks, because IsApplicable indexes it by rule -
  // kFirstRule.
  for (int rule = kFirstRule; rule <= kLastRule; ++rule) applicable_.push_back(group.IsRuleApplicable(rule, project));
  from_ = group.GetRangeFrom();
  to_ = group.GetRangeTo();
  fromText_ = FormatTrimmed(from_);
  toText_ = FormatTrimmed(to_);
  if (group.GetDefinition() >= kFirstRule && group.GetDefinition() <= kLastRule) {
    rule_ = group.GetDefinition();
    variable_ = group.GetRuleVariableId();
  } else {
    rule_ = kFirstRule;
    // A group whose definition lies outside 2 to 24 starts on its first applicable rule; if none
    // applies, rule_ stays at 2.
    for (int rule = kFirstRule; rule <= kLastRule; ++rule)
      if (IsApplicable(rule)) {
        rule_ = rule;
        break;
      }
  }
  // Must come before SelectRule, whose chain ends in SetInterval matching values_ to items_ and
  // labels_ by position.
  ReadListItems(project, group, items_, labels_);
  SelectRule(rule_);
}

std::string GroupRuleChoice::RuleText(int rule) {
  switch (rule) {
    case 2: return "average value";
    case 3: return "median value";
    case 4: return "# of nonzero values";
    case 9: return "fit on first two ordin. axes";
    case 10: return "fit on first three ordin. axes";
    case 11: return "fit on first four ordin. axes";
    case 12: return "weight in analysis";
    case 13: return "N2 index value";
    case 14: return "value of selected species";
    case 15: return "value of selected env.variable";
    case 16: return "value of selected pas. variable";
    default: break;
  }
  // Rule 7 takes kOrdinals[2] and reads "fit on third ordin. axis"; each block of four rules keeps
  // the index within 0 to 3.
  if (rule >= 5 && rule <= 8) return Format("fit on %s ordin. axis", kOrdinals[rule - 5]);
  if (rule >= 17 && rule <= 20) return Format("Tol/Het on %s ordin. axis", kOrdinals[rule - 17]);
  if (rule >= 21 && rule <= 24) return Format("scores on %s ordin. axis", kOrdinals[rule - 21]);
  return std::string();
}

bool GroupRuleChoice::OffersVariables() const { return IsApplicable(14) || IsApplicable(15) || IsApplicable(16); }

std::string GroupRuleChoice::VariableKind() const {
  switch (rule_) {
    case 14: return "species";
    case 15: return "env.variable";
    case 16: return "suppl.variable";
    default: return " ";
  }
}

void GroupRuleChoice::SelectRule(int rule) {
  if (rule < kFirstRule || rule > kLastRule) return;
  rule_ = rule;
  variables_.clear();
  if (!UsesVariable(rule)) {
    Compute(-1);
    return;
  }
  if (const CVarCollection* data = project_.GetDataCollection(DataKind(rule))) {
    int id = 0;
    std::string name;
    for (int n = 0; data->GetFloatVariableAt(n, id, name); ++n) variables_.emplace_back(name, id);
  }
  // Returning to the rule the group holds brings back its stored variable, even if another was
  // picked in between.
  if (rule == group_.GetDefinition() && group_.GetRuleVariableId() != -1) variable_ = group_.GetRuleVariableId();
  bool held = false;
  for (const auto& v : variables_) held = held || v.second == variable_;
  // An id left from another data kind is normally absent from the new list, so the first variable
  // is taken, or -1 when the list is empty.
  if (!held) variable_ = variables_.empty() ? -1 : variables_.front().second;
  SelectVariable(variable_);
}

void GroupRuleChoice::SelectVariable(int variableId) {
  variable_ = variableId;
  Compute(variableId);
}

void GroupRuleChoice::Compute(int variableId) {
  float min = 0, max = 0;
  values_.clear();
  if (!group_.ComputeRuleValues(rule_, project_, values_, min, max, variableId)) {
    values_.clear();
    rangeText_ = " ";
  } else {
    const std::string low = FormatTrimmed(min);
    const std::string high = FormatTrimmed(max);
    // The tolerance is derived from the larger magnitude of the two ends; extremes no further
    // apart than that are shown as no range.
    const double same = SameValueTolerance(std::fmax(std::fabs(min), std::fabs(max)));
    rangeText_ = std::fabs(max - min) > same ? low + " to " + high : low + ": no range";
    if (!firstTime_) {
      fromText_ = low;
      toText_ = high;
    }
  }
  // Cleared even when no values could be computed, so the next successful call replaces the stored
  // interval texts.
  firstTime_ = false;
  SetInterval(fromText_, toText_);
}

void GroupRuleChoice::SetInterval(const std::string& fromText, const std::string& toText) {
  fromText_ = fromText;
  toText_ = toText;
  // Zeroed first because ReadBound does not touch a bound whose text it refuses.
  from_ = to_ = 0;
  ReadBound("From", fromText, from_);
  ReadBound("To", toText, to_);
  passing_.clear();
  // Both ends are included: From 2 and To 5 pass the values 2 and 3.5 but not 6. A From above To
  // passes nothing.
  for (std::size_t i = 0; i < values_.size() && i < items_.size(); ++i)
    if (from_ <= values_[i] && values_[i] <= to_) passing_.emplace_back(labels_[i], items_[i]);
}

std::string GroupRuleChoice::PassCountText() const { return Format("%i ", static_cast<int>(passing_.size())); }

// Reads the texts again because SetInterval drops the messages. From is checked first and its
// message wins; when either text is refused the group stays unchanged.
bool GroupRuleChoice::Store(std::string& message) {
  float from = 0, to = 0;
  const auto refused = ReadBound("From", fromText_, from);
  if (auto problem = refused ? refused : ReadBound("To", toText_, to)) {
    message = *problem;
    return false;
  }
  std::vector<int> members;
  members.reserve(passing_.size());
  for (const auto& p : passing_) members.push_back(p.second);
  group_.SetRuleDefinition(rule_, from, to, UsesVariable(rule_) ? variable_ : -1, members);
  return true;
}

}  // namespace grapher
