#pragma once
// A named group of species or samples: chosen by hand, by a rule over a per-item criterion
// within a range (rules 2-24), by combining groups, or pasted as text.
#include <memory>
#include <string>
#include <vector>

#include "project/selections/ObjectsList.h"

namespace grapher {

class CClassInfo;
class SelectionDialogs;
class SelectionProject;

class ObjectsGroup : public ObjectsList {
 public:
  static constexpr int kUndefined = 0;
  static constexpr int kChosen = 1;
  static constexpr int kFirstRule = 2;
  static constexpr int kLastRule = 24;

  virtual std::string GetItemWord() const { return "Error"; }
  virtual bool IsRuleApplicable(int rule, const SelectionProject& project) const;
  // The rule's criterion for every item of the type (in index-variable order) and its extent.
  virtual bool ComputeRuleValues(int rule, const SelectionProject& project, std::vector<float>& values, float& min,
                                 float& max, int variableId) const;

  bool Init(const SelectionProject& project, int itemType, const std::string& name);
  bool SelectMembers(const SelectionProject& project, SelectionDialogs& dialogs);
  bool DefineByRule(const SelectionProject& project, SelectionDialogs& dialogs);
  bool Combine(const ObjectsGroup& a, const ObjectsGroup& b, int mode);
  bool SetComplement(const SelectionProject& project, const ObjectsGroup& other);
  bool Rename(SelectionDialogs& dialogs);
  bool ExportText(std::string& text) const;
  bool ImportText(const SelectionProject& project, const std::string& text);
  // Members and non-members of the whole type as a two-class classification; null for other types.
  std::unique_ptr<CClassInfo> CreateClassification(const SelectionProject& project) const;
  std::string GetName() const { return name_; }
  bool CoversAllItems(const std::vector<int>& itemNumbers, const SelectionProject& project) const;
  void Serialize(Archive& archive);

  int GetDefinition() const { return definition_; }
  int GetItemType() const { return itemType_; }
  float GetRangeFrom() const { return rangeFrom_; }
  float GetRangeTo() const { return rangeTo_; }
  int GetRuleVariableId() const { return ruleVariableId_; }
  // What the group-definition dialog writes on OK.
  void SetRuleDefinition(int rule, float from, float to, int ruleVariableId, const std::vector<int>& members);

 protected:
  static bool Extent(const std::vector<float>& values, float& min, float& max);

  int definition_ = kUndefined;
  std::string name_;
  int itemType_ = 0;
  float rangeFrom_ = 0;
  float rangeTo_ = 0;
  int ruleVariableId_ = -1;

 private:
  void SetCaptions(const SelectionProject& project);
};

}  // namespace grapher
