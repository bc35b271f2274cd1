#pragma once
// The graph objects that stand for project items: object id -> item code (a variable id, or
// 0x8000000 | sample index for a sample).
#include <string>
#include <vector>

#include "project/archive/SerialObject.h"

namespace grapher {

class ProjectDoc;
class VarBase;

class CIdsMap : public SerialObject {
 public:
  static constexpr int kSampleKind = 0x8000000;

  CIdsMap();
  static const SerialClass& Class();
  const SerialClass& GetRuntimeClass() const override { return Class(); }
  // The capacity, then the object ids and the item codes, each as a count and values.
  void Serialize(Archive& archive) override;

  bool Add(int itemCode, int objectId);
  bool AddSample(int sampleIndex, int objectId) { return Add(sampleIndex | kSampleKind, objectId); }
  static bool DecodeSample(int itemCode, int& index);
  bool FindItemCode(int objectId, int& itemCode) const;
  // The project's variable behind an item code; for the data files' variables also the file's
  // sample mask and the kind's name ("species", "env.variable", "covariable", "pas.variable"),
  // else no mask and "variable". False without a project or when it lacks the variable.
  static bool ResolveVariable(int itemCode, const ProjectDoc* project, const VarBase*& variable,
                              const std::vector<bool>*& sampleMask, std::string& kindName);
  int GetCapacity() const { return capacity_; }
  int GetCount() const { return static_cast<int>(objectIds_.size()); }

 private:
  int capacity_ = 500;
  std::vector<int> objectIds_;
  std::vector<int> itemCodes_;
};

}  // namespace grapher
