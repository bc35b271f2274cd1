/*
 * Remembers the names handed out and asks uniqueName for the first free form of a repeated one.
 */
#include "names/NamesKeptApart.h"

#include <string>

#include "names/UniqueName.h"

namespace names {

std::string NamesKeptApart::give(const std::string& name, std::size_t maxLength) {
  return give(name, maxLength, name);
}

std::string NamesKeptApart::give(const std::string& name, std::size_t maxLength, const std::string& knownAs) {
  // The NUL parts name from width: "v1" at width 2 and "v" at width 12 would otherwise share a
  // counter.
  unsigned long& firstNumber = nextNumber_.try_emplace(name + '\0' + std::to_string(maxLength), 2).first->second;
  std::string given = uniqueName(
      name, [this](const std::string& candidate) { return given_.count(candidate) > 0; }, maxLength, firstNumber);
  given_.insert(given);
  if (given != name) renamed_.emplace_back(knownAs, given);
  return given;
}

}  // namespace names
