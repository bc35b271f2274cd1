#pragma once
// The name of a program's instance for one user on one display: two desktops of a user are
// two sessions, each with its own instance.
#include <string>

namespace platform {

// `waylandDisplay` and `x11Display` as the environment gives them (either may be empty);
// the screen number of an X display does not count, and characters that do not belong in a
// file name become "_".
std::string instanceName(const std::string& program, unsigned userId, const std::string& waylandDisplay,
                         const std::string& x11Display);

}  // namespace platform
