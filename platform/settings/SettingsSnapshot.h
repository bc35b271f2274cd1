#pragma once
// The values a program holds, as it would write them, kept in memory: taken once after reading
// the settings and again before writing them, so that only the values this run changed are
// written. Two instances that end one after the other then keep each other's changes.
#include <map>
#include <optional>
#include <string>

#include "settings/SettingsStore.h"

namespace platform {

class SettingsSnapshot : public SettingsStore {
 public:
  bool available() const override { return true; }
  std::optional<std::string> value(const std::string& name) const override {
    const auto found = values_.find(name);
    if (found == values_.end()) return std::nullopt;
    return found->second;
  }
  void setValue(const std::string& name, const std::string& value) override { values_[name] = value; }
  const std::map<std::string, std::string>& values() const { return values_; }

 private:
  std::map<std::string, std::string> values_;
};

// Writes to `store` every value of `now` that differs from `before`; true when any was written.
inline bool writeChangedValues(const SettingsSnapshot& before, const SettingsSnapshot& now, SettingsStore& store) {
  bool written = false;
  for (const auto& [name, value] : now.values()) {
    if (before.value(name) == value) continue;
    store.setValue(name, value);
    written = true;
  }
  return written;
}

}  // namespace platform
