#include "SerialObject.h"

namespace grapher {

bool SerialClass::IsDerivedFrom(const SerialClass& other) const {
  for (const SerialClass* c = this; c; c = c->base)
    if (c == &other) return true;
  return false;
}

void SerialClassRegistry::Add(const SerialClass& serialClass) {
  if (!Find(serialClass.name)) classes_.push_back(&serialClass);
}

const SerialClass* SerialClassRegistry::Find(const std::string& name) const {
  for (const SerialClass* c : classes_)
    if (c->name == name) return c;
  return nullptr;
}

}  // namespace grapher
