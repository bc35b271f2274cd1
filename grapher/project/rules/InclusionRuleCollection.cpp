/*
 * Owns a list of inclusion rules and hands out raw pointers to them, which last only as long as
 * the rule stays in the list. GetFirst and GetNext share one position and key held in the
 * collection, so two walks cannot overlap. SetDiagram attaches the rules to a diagram and has them
 * reread their values, which the archive does not hold.
 */
#include "project/rules/InclusionRuleCollection.h"

#include <utility>

#include "project/archive/Archive.h"
#include "project/rules/AbsoluteRangeRule.h"

namespace grapher {

CInclusionRuleCollection::CInclusionRuleCollection() { rules_.reserve(10); }
CInclusionRuleCollection::~CInclusionRuleCollection() = default;

const SerialClass& CInclusionRuleCollection::Class() {
  static const SerialClass serialClass{"CInclusionRuleCollection", 256,
                                       [] { return std::make_unique<CInclusionRuleCollection>(); }};
  return serialClass;
}

void CInclusionRuleCollection::AddRuleClasses(SerialClassRegistry& registry) {
  registry.Add(CInclusionRule::Class());
  registry.Add(CIRInRelativeRange::Class());
  registry.Add(CIRInAbsoluteRange::Class());
}

bool CInclusionRuleCollection::Contains(const CInclusionRule* rule) const {
  // Compares addresses, so an equal but separate rule does not count as contained.
  for (const auto& r : rules_)
    if (r.get() == rule) return true;
  return false;
}

bool CInclusionRuleCollection::AddRule(std::unique_ptr<CInclusionRule> rule) {
  if (!rule || Contains(rule.get())) {
    (void)rule.release();  // already owned here
    return false;
  }
  rules_.push_back(std::move(rule));
  return true;
}

// Key 0 matches every rule. With keys 1, 2, 1, GetFirst(1) returns the first rule, GetNext the
// third, and then null.
CInclusionRule* CInclusionRuleCollection::GetFirst(int key) {
  iterationKey_ = key;
  position_ = 0;
  return GetNext();
}

CInclusionRule* CInclusionRuleCollection::GetNext() {
  while (position_ < rules_.size()) {
    // The position moves on before the key test, so the next call resumes after the rule returned.
    CInclusionRule* rule = rules_[position_++].get();
    if (iterationKey_ == 0 || rule->GetKey() == iterationKey_) return rule;
  }
  return nullptr;
}

void CInclusionRuleCollection::SetDiagram(const RuleDiagram* diagram) {
  for (auto& rule : rules_) {
    rule->SetDiagram(diagram);
    rule->LoadValues();
  }
}

void CInclusionRuleCollection::Copy(const CInclusionRuleCollection& other) {
  iterationKey_ = other.iterationKey_;
  position_ = 0;
  // The clones are complete before the old rules go, so copying a collection onto itself works. A
  // rule whose Clone returns null, as the base class's does, is left out.
  std::vector<std::unique_ptr<CInclusionRule>> clones;
  for (const auto& rule : other.rules_)
    if (auto clone = rule->Clone()) clones.push_back(std::move(clone));
  rules_ = std::move(clones);
}

void CInclusionRuleCollection::Serialize(Archive& archive) {
  if (archive.IsStoring()) {
    archive.WriteListCount(static_cast<std::uint32_t>(rules_.size()));
    for (const auto& rule : rules_) archive.WriteObject(rule.get());
    return;
  }
  const std::uint32_t count = archive.ReadListCount(2);
  // Rules gather in a local list, so an exception midway leaves the present ones in place.
  std::vector<std::unique_ptr<CInclusionRule>> loaded;
  for (std::uint32_t i = 0; i < count; ++i) {
    // Each rule is a new object owned here: a back reference (to a rule of this list or of
    // another) is refused by the archive, so no rule gets two owners.
    std::unique_ptr<CInclusionRule> rule = archive.ReadOwned<CInclusionRule>();
    if (!rule) throw ArchiveError(ArchiveError::Kind::BadIndex, "Inclusion rule missing");
    loaded.push_back(std::move(rule));
  }
  rules_ = std::move(loaded);
  position_ = 0;
}

}  // namespace grapher
