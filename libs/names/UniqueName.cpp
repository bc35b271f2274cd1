/*
 * Offers a name, then numbered forms of it, to the caller's test until one is free.
 */
#include "names/UniqueName.h"

#include "text/TextCuts.h"

namespace names {

std::string uniqueName(const std::string& name, const NameInUse& inUse, std::size_t maxLength) {
  unsigned long firstNumber = 2;
  return uniqueName(name, inUse, maxLength, firstNumber);
}

std::string uniqueName(const std::string& name, const NameInUse& inUse, std::size_t maxLength, unsigned long& firstNumber) {
  if (!inUse(name)) return name;
  for (;; ++firstNumber) {
    const std::string suffix = "#" + std::to_string(firstNumber);
    // With maxLength 8 and "#2" this is 6; a maxLength no longer than the suffix gives 0 instead
    // of wrapping round.
    const std::size_t room = maxLength > suffix.size() ? maxLength - suffix.size() : 0;
    // Cut between characters: a name in UTF-8 stays whole characters.
    const std::string candidate = name.substr(0, platform::wholeLettersWithin(name, room)) + suffix;
    if (!inUse(candidate)) {
      // Moved past the number given, so the caller's next search starts after it.
      ++firstNumber;
      return candidate;
    }
  }
}

}  // namespace names
