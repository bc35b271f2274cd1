#pragma once
// A named, typed set of variables keyed by id = collection type | serial. The serial starts at 1
// and grows with every variable added, never reused, so an id alone tells where a variable came
// from. The collection owns its variables.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "project/archive/SerialObject.h"
#include "project/TaggedLabel.h"
#include "project/variables/VarBase.h"

namespace grapher {

class CVarCollection : public SerialObject {
 public:
  // Collection types (the high 16 bits of every id).
  static constexpr int kSolution = 0x1000000;
  static constexpr int kSpeciesData = 0x2010000;
  static constexpr int kEnvironmentalData = 0x2020000;
  static constexpr int kCovariableData = 0x2030000;
  static constexpr int kSupplementaryData = 0x2040000;
  static constexpr int kCreated = 0x3000000;
  static constexpr int kImported = 0x4000000;
  static constexpr int kDiagram = 0x1FF0000;
  static constexpr int kSerialMask = 0xFFFF;

  CVarCollection();
  CVarCollection(const CVarCollection&) = delete;
  CVarCollection& operator=(const CVarCollection&) = delete;

  static const SerialClass& Class();
  const SerialClass& GetRuntimeClass() const override { return Class(); }
  void Serialize(Archive& archive) override;

  // Keeps the high 16 bits; later ids carry the new type.
  bool SetType(int type);
  int GetType() const { return type_; }
  std::string GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  void SetRemovalAllowed(bool allowed) { removalAllowed_ = allowed; }
  bool GetSecondFlag() const { return secondFlag_; }
  void SetSecondFlag(bool value) { secondFlag_ = value; }
  int GetVariableCount() const { return variableCount_; }
  int GetFloatCount() const { return floatCount_; }

  // Each returns the new variable's id.
  int AddIndexVariable(const std::vector<int>& values, const std::string& name);
  int AddFloatVariable(std::vector<float> values, const std::string& name);  // name trimmed
  int AddLabelsVariable(const std::vector<TaggedLabel>& labels, const std::string& name);
  bool RemoveVariable(int id);

  bool FindByName(const std::string& name, int& id) const;
  // The name itself when no variable has it, else the first of "name#2", "name#3", ... that is
  // free, so that a variable added under it stays its own.
  std::string UnusedName(const std::string& name) const;
  int FindAllByName(const std::string& name, std::vector<int>& ids) const;
  int GetVariableType(int id) const;  // 5 when absent
  VarBase* GetVariable(int id) const;
  bool GetFloatValues(int id, std::vector<float>& out) const;
  bool GetIndexValues(int id, std::vector<int>& out) const;
  bool GetLabels(int id, std::vector<TaggedLabel>& out) const;  // labels only, not factors
  int GetVariableLength(int id) const;                      // -1 when absent
  std::string GetVariableName(int id) const;                // empty when absent
  // The n-th variable in id order; false beyond the end.
  bool GetVariableAt(int n, int& id, std::string& name) const;
  // The n-th float variable in order of addition; false beyond the end.
  bool GetFloatVariableAt(int n, int& id, std::string& name) const;

  // Becomes a copy of the source: flags, counts, name, type, serial, order list and clones of its
  // variables under the same ids and names.
  void Copy(const CVarCollection& source);

 private:
  int Insert(std::unique_ptr<VarBase> variable);

  bool removalAllowed_ = true;
  bool secondFlag_ = true;
  int variableCount_ = 0;
  std::string name_ = "Variables";
  std::map<int, std::unique_ptr<VarBase>> variables_;
  int type_ = 0;
  int nextSerial_ = 1;
  int floatCount_ = 0;
  std::vector<int> floatOrder_;
};

}  // namespace grapher
