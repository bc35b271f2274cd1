#pragma once
// Decides which items of a plot component enter a diagram by the values of one of the diagram's
// variables; the range kinds derive from it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "project/archive/SerialObject.h"

namespace grapher {

class RuleDiagram;

class CInclusionRule : public SerialObject {
 public:
  // The name under which plot components add a rule's item-index variable to the diagram.
  static constexpr const char* kRuleIndexName = "Rule index";

  explicit CInclusionRule(std::string name = std::string()) : name_(std::move(name)) {}
  static const SerialClass& Class();
  const SerialClass& GetRuntimeClass() const override { return Class(); }
  void Serialize(Archive& archive) override;

  virtual bool SetValues(const std::vector<float>* values, int valueVarId, int indexVarId, int key);
  virtual int CountIncluded() const { return 0; }
  virtual bool GetFlags(int count, std::vector<std::uint8_t>& flags) const;
  // Re-reads the values from the diagram; a rule loaded from a file finds its item-index
  // variable there by name.
  virtual bool LoadValues();
  virtual std::unique_ptr<CInclusionRule> Clone() const { return nullptr; }

  void SetDiagram(const RuleDiagram* diagram) { diagram_ = diagram; }
  int GetKey() const { return key_; }
  int GetValueCount() const { return values_ ? static_cast<int>(values_->size()) : 0; }
  int GetIndexVarId() const { return indexVarId_; }
  const std::string& GetName() const { return name_; }
  // One byte per item number (the largest gives the length), set for the items that pass.
  bool GetInclusionMask(std::vector<std::uint8_t>& mask, const RuleDiagram& diagram) const;

 protected:
  int valueVarId_ = -1;
  int indexVarId_ = -1;
  int key_ = 0;
  const RuleDiagram* diagram_ = nullptr;
  std::optional<std::vector<float>> values_;
  std::string name_;
};

}  // namespace grapher
