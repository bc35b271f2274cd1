#include "project/archive/SerialObject.h"

namespace grapher {

bool SerialClass::IsDerivedFrom(const SerialClass& other) const {
  for (const SerialClass* c = this; c; c = c->base)
    if (c == &other) return true;
  return false;
}

void SerialClassRegistry::Add(const SerialClass& serialClass) {
  if (!Find(serialClass.name)) classes_.push_back(&serialClass);
}

void SerialClassRegistry::Add(const std::string& name, unsigned short schema,
                              std::function<std::unique_ptr<SerialObject>()> create) {
  // A later entry of the same name replaces the earlier one, so a registry can be told another schema or another
  // host for the objects it makes.
  auto entry = std::make_shared<const SerialClass>(SerialClass{name, schema, std::move(create), nullptr});
  for (const SerialClass*& c : classes_) {
    if (c->name == name) {
      c = entry.get();
      owned_.push_back(std::move(entry));
      return;
    }
  }
  classes_.push_back(entry.get());
  owned_.push_back(std::move(entry));
}

const SerialClass* SerialClassRegistry::Find(const std::string& name) const {
  for (const SerialClass* c : classes_)
    if (c->name == name) return c;
  return nullptr;
}

}  // namespace grapher
