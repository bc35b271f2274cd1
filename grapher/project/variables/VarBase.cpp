/*
 * Replaces the name or a flag of a variable and returns the previous value, so a caller can
 * restore it.
 */
#include "project/variables/VarBase.h"

#include <utility>

namespace grapher {

std::string VarBase::SetName(std::string name) { return std::exchange(name_, std::move(name)); }
bool VarBase::SetFirstFlag(bool value) { return std::exchange(firstFlag_, value); }
bool VarBase::SetSecondFlag(bool value) { return std::exchange(secondFlag_, value); }

}  // namespace grapher
