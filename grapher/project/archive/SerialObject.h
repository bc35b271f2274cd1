#pragma once
// Objects that an archive stores as object records: each class is known by its name and schema
// number and can be made empty by its factory before it loads itself.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace grapher {

class Archive;
class SerialObject;

struct SerialClass {
  std::string name;
  unsigned short schema = 1;
  std::function<std::unique_ptr<SerialObject>()> create;
  const SerialClass* base = nullptr;  // the class it derives from, for the expected-class check

  bool IsDerivedFrom(const SerialClass& other) const;
};

class SerialObject {
 public:
  virtual ~SerialObject() = default;
  virtual const SerialClass& GetRuntimeClass() const = 0;
  virtual void Serialize(Archive& archive) = 0;
};

// The classes an archive may create while loading, found by their stored names.
class SerialClassRegistry {
 public:
  void Add(const SerialClass& serialClass);
  const SerialClass* Find(const std::string& name) const;

 private:
  std::vector<const SerialClass*> classes_;
};

}  // namespace grapher
