#pragma once
// A variable of texts with tags: item names and the like.
#include "project/variables/Variable.h"

namespace grapher {

class CVarLabels : public CSerialVariable<CLabel> {
 public:
  CVarLabels() : CSerialVariable<CLabel>("Labels", kLabels) {}
  static const SerialClass& Class();
  const SerialClass& GetRuntimeClass() const override { return Class(); }
  int GetType() const override { return kLabels; }
  std::unique_ptr<CVarBase> Clone() const override { return CloneAs<CVarLabels>(); }

 protected:
  CVarLabels(std::string name, int kind) : CSerialVariable<CLabel>(std::move(name), kind) {}

};

}  // namespace grapher
