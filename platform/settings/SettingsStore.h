#pragma once
// A program's stored settings as named text values (the registry's place): a value is there
// or not, and the program decides how to read it.
#include <optional>
#include <string>

namespace platform {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // False when the stored values could not be read: the program runs on its initial values and
  // writes back only what the user changes in this run (a writer of every value writes nothing),
  // so that its initial values never replace stored ones it could not read.
  virtual bool available() const = 0;
  virtual std::optional<std::string> value(const std::string& name) const = 0;
  virtual void setValue(const std::string& name, const std::string& value) = 0;
};

}  // namespace platform
