#pragma once
// A labels variable whose values are the level names of a nominal variable.
#include "project/variables/VarLabels.h"

namespace grapher {

class CVarFactor : public CVarLabels {
 public:
  CVarFactor() : CVarLabels("Factor", kFactor) {}
  static const SerialClass& Class();
  const SerialClass& GetRuntimeClass() const override { return Class(); }
  int GetType() const override { return kFactor; }
  std::unique_ptr<VarBase> Clone() const override { return CloneAs<CVarFactor>(); }
};

}  // namespace grapher
