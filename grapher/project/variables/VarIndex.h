#pragma once
// A variable of item numbers (1-based sample or species numbers) or other integer keys.
#include "project/variables/Variable.h"

namespace grapher {

class CVarIndex : public SerialVariable<int> {
 public:
  CVarIndex() : SerialVariable<int>("Index", kIndex) {}
  // n values of 0.
  CVarIndex(std::string name, int n) : SerialVariable<int>(std::move(name), kIndex) { SetSize(n); }
  static const SerialClass& Class();
  const SerialClass& GetRuntimeClass() const override { return Class(); }
  int GetType() const override { return kIndex; }
  std::unique_ptr<VarBase> Clone() const override { return CloneAs<CVarIndex>(); }

};

}  // namespace grapher
