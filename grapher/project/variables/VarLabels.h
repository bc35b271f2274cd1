#pragma once
// A variable of texts with tags: item names and the like.
#include "project/variables/Variable.h"

namespace grapher {

class CVarLabels : public SerialVariable<TaggedLabel> {
 public:
  CVarLabels() : SerialVariable<TaggedLabel>("Labels", kLabels) {}
  static const SerialClass& Class();
  const SerialClass& GetRuntimeClass() const override { return Class(); }
  int GetType() const override { return kLabels; }
  std::unique_ptr<VarBase> Clone() const override { return CloneAs<CVarLabels>(); }

 protected:
  CVarLabels(std::string name, int kind) : SerialVariable<TaggedLabel>(std::move(name), kind) {}

};

}  // namespace grapher
