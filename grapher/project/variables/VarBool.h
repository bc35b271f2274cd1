#pragma once
// A variable of logical values, stored as 4-byte words.
#include "project/variables/Variable.h"

namespace grapher {

class CVarBool : public SerialVariable<bool> {
 public:
  CVarBool() : SerialVariable<bool>("Logical", kBool) {}
  static const SerialClass& Class();
  const SerialClass& GetRuntimeClass() const override { return Class(); }
  int GetType() const override { return kBool; }
  std::unique_ptr<VarBase> Clone() const override { return CloneAs<CVarBool>(); }

};

}  // namespace grapher
