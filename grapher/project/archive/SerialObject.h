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
  // A class known only to this registry (and its copies), made by the factory.
  void Add(const std::string& name, unsigned short schema, std::function<std::unique_ptr<SerialObject>()> create);
  const SerialClass* Find(const std::string& name) const;

 private:
  std::vector<const SerialClass*> classes_;
  std::vector<std::shared_ptr<const SerialClass>> owned_;
};

}  // namespace grapher
