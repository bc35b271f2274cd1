#include "UniqueName.h"

namespace names {

std::string uniqueName(const std::string& name, const NameInUse& inUse, std::size_t maxLength) {
  if (!inUse(name)) return name;
  for (unsigned long number = 2;; ++number) {
    const std::string suffix = "#" + std::to_string(number);
    const std::size_t room = maxLength > suffix.size() ? maxLength - suffix.size() : 0;
    const std::string candidate = name.substr(0, room) + suffix;
    if (!inUse(candidate)) return candidate;
  }
}

}  // namespace names
