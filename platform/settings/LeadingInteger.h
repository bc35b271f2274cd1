#pragma once
// Whole numbers in stored settings are read as the C run-time's atoi reads them, so a value
// written by hand ("  16px") means what it always meant to the programs.
#include <string>

namespace platform {

// Leading blanks, a sign, then digits; 0 when there are none. Clamped to the range of int.
int leadingInteger(const std::string& text);

}  // namespace platform
