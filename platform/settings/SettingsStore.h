#pragma once
// A program's stored settings as named text values (the registry's place): a value is there
// or not, and the program decides how to read it.
#include <optional>
#include <string>

namespace platform {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // False when the store cannot be used at all (nothing is read or written then).
  virtual bool available() const = 0;
  virtual std::optional<std::string> value(const std::string& name) const = 0;
  virtual void setValue(const std::string& name, const std::string& value) = 0;
};

}  // namespace platform
