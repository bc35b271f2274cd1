#pragma once
// The failure's message in the caller's area: blank-padded over the length passed (at most
// 512 characters), with no NUL.
#include <string_view>

namespace engine {

void putCallerMessage(char* area, int length, std::string_view message);

}  // namespace engine
