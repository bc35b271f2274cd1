#pragma once
// The common part of every variable: a named column of values about the items of a project.
// Kind codes: 0 labels, 1 factor, 2 logical, 3 index, 4 float, 5 none.
#include <memory>
#include <string>

namespace grapher {

class SerialObject;

class VarBase {
 public:
  static constexpr int kLabels = 0;
  static constexpr int kFactor = 1;
  static constexpr int kBool = 2;
  static constexpr int kIndex = 3;
  static constexpr int kFloat = 4;
  static constexpr int kNoKind = 5;

  VarBase(std::string name, int kind) : name_(std::move(name)), kind_(kind) {}
  virtual ~VarBase() = default;
  virtual int GetType() const { return kNoKind; }
  // A new variable of the same class with the same flags and values (the bare base gives none).
  virtual std::unique_ptr<VarBase> Clone() const { return nullptr; }
  // The object interface through which collections store the variable.
  virtual SerialObject* AsSerialObject() { return nullptr; }

  std::string GetName() const { return name_; }
  std::string SetName(std::string name);
  int GetCount() const { return count_; }
  bool SetFirstFlag(bool value);
  bool GetSecondFlag() const { return secondFlag_; }
  bool SetSecondFlag(bool value);

 protected:
  int count_ = 0;
  std::string name_;
  int kind_;
  bool firstFlag_ = true;   // stored and copied only
  bool secondFlag_ = true;  // stored and copied only
};

}  // namespace grapher
