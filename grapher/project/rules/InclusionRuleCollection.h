#pragma once
// The inclusion rules of a plot component, which owns them through this collection; stored as
// the framework's object list.
#include <memory>
#include <vector>

#include "project/archive/SerialObject.h"

namespace grapher {

class CInclusionRule;
class RuleDiagram;

class CInclusionRuleCollection : public SerialObject {
 public:
  CInclusionRuleCollection();
  ~CInclusionRuleCollection() override;
  static const SerialClass& Class();
  const SerialClass& GetRuntimeClass() const override { return Class(); }
  // Stored as a list count and one object record per rule; loading needs the rule classes
  // (AddRuleClasses) in the archive's registry.
  void Serialize(Archive& archive) override;
  static void AddRuleClasses(SerialClassRegistry& registry);

  // Takes ownership; false when that rule is already in the collection.
  bool AddRule(std::unique_ptr<CInclusionRule> rule);
  bool Contains(const CInclusionRule* rule) const;
  CInclusionRule* GetFirst(int key);
  CInclusionRule* GetNext();
  void SetDiagram(const RuleDiagram* diagram);
  // Becomes clones of the other's rules; the rules it held are freed.
  void Copy(const CInclusionRuleCollection& other);
  int GetCount() const { return static_cast<int>(rules_.size()); }
  const std::vector<std::unique_ptr<CInclusionRule>>& Rules() const { return rules_; }

 private:
  std::vector<std::unique_ptr<CInclusionRule>> rules_;
  std::size_t position_ = 0;
  int iterationKey_ = 0;
};

}  // namespace grapher
