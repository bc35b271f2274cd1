#include "project/variables/VarBase.h"

#include <utility>

namespace grapher {

std::string CVarBase::SetName(std::string name) { return std::exchange(name_, std::move(name)); }
bool CVarBase::SetFirstFlag(bool value) { return std::exchange(firstFlag_, value); }
bool CVarBase::SetSecondFlag(bool value) { return std::exchange(secondFlag_, value); }

}  // namespace grapher
