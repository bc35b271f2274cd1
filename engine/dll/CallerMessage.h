#pragma once
// The failure's message in the caller's area: cut between whole letters and blank-padded over
// the length passed (at most 512 bytes), with no NUL.
#include <string_view>

namespace engine {

void putCallerMessage(char* area, int length, std::string_view message);

}  // namespace engine
