/*
 * Keeps a rule's variable ids and its own copy of the values, and turns per-value decisions into a
 * mask over item numbers. LoadValues rereads the copy from the attached diagram; GetInclusionMask
 * asks the virtual GetFlags for one flag per value. The base GetFlags refuses, so a plain rule
 * yields no mask.
 */
#include "project/rules/InclusionRule.h"

#include <algorithm>

#include "project/archive/Archive.h"
#include "project/rules/RuleDiagram.h"

namespace grapher {

const SerialClass& CInclusionRule::Class() {
  static const SerialClass serialClass{"CInclusionRule", 256, [] { return std::make_unique<CInclusionRule>(); }};
  return serialClass;
}

bool CInclusionRule::SetValues(const std::vector<float>* values, int valueVarId, int indexVarId, int key) {
  key_ = key;
  valueVarId_ = valueVarId;
  indexVarId_ = indexVarId;
  // A null pointer keeps the earlier values, though the ids and key have changed.
  if (values) values_ = *values;
  return true;
}

bool CInclusionRule::GetFlags(int, std::vector<std::uint8_t>&) const { return false; }

bool CInclusionRule::LoadValues() {
  // Cleared first, so each early return leaves the rule without values; the result is true even
  // then.
  values_.reset();
  if (valueVarId_ == -1 || !diagram_) return true;
  if (indexVarId_ == -1) diagram_->FindByName(kRuleIndexName, indexVarId_);
  std::vector<float> values;
  if (diagram_->GetVariableSize(valueVarId_) < 0 || !diagram_->GetFloatValues(valueVarId_, values)) return true;
  values_ = std::move(values);
  return true;
}

bool CInclusionRule::GetInclusionMask(std::vector<std::uint8_t>& mask, const RuleDiagram& diagram) const {
  std::vector<std::uint8_t> flags;
  if (!values_ || !GetFlags(GetValueCount(), flags)) return false;
  std::vector<int> items;
  // Item numbers that do not pair with the values one to one would mark the wrong items.
  if (!diagram.GetIndexValues(indexVarId_, items) || items.size() != flags.size()) return false;
  int length = 0;
  // Items 3, 1, 5 with flags 1, 0, 1 give the mask 0, 0, 1, 0, 1. Numbers that no item carries
  // stay 0, and items below 1 are skipped.
  for (int item : items) length = std::max(length, item);
  mask.assign(length, 0);
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] >= 1) mask[items[i] - 1] = flags[i];
  return true;
}

// The same calls read and write, so their order is the stored layout. The index variable's id is
// not stored.
void CInclusionRule::Serialize(Archive& archive) {
  std::int32_t valueVarId = valueVarId_;
  std::int32_t key = key_;
  std::string name = name_;
  archive.Io(valueVarId);
  archive.Io(key);
  archive.Io(name);
  valueVarId_ = valueVarId;
  key_ = key;
  name_ = std::move(name);
}

}  // namespace grapher
