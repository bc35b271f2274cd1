#pragma once
// The system's own text for an error number, in the language the test runs in. The programs
// show a failure's reason as the system words it for their user, so a test compares with that
// text, never with one language's wording of it.
#include <cstring>
#include <string>

namespace testfolder {

inline std::string systemText(int error) { return std::strerror(error); }

}  // namespace testfolder
