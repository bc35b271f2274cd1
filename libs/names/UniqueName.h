#pragma once
// A variable name kept apart from the names in use: the name itself when it is free, else the
// name with the first free number of "#2", "#3", ... behind it ("pH#2").
#include <cstddef>
#include <functional>
#include <string>

namespace names {

using NameInUse = std::function<bool(const std::string&)>;

// With a maxLength a numbered name is cut to leave room for its number, so that it stays
// apart within a field of that many characters (an 8-character label).
std::string uniqueName(const std::string& name, const NameInUse& inUse, std::size_t maxLength = std::string::npos);

// The same, trying numbers from `firstNumber` on (2 or more), where the caller knows that every
// lower one is in use; on return it holds the number after the one given.
std::string uniqueName(const std::string& name, const NameInUse& inUse, std::size_t maxLength, unsigned long& firstNumber);

}  // namespace names
