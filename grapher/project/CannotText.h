#pragma once
// The one form in which the graphing program tells of a file it could not handle: what it could
// not do, to which file, and why, in the lower layer's words (a platform::Outcome's reason).
#include <string>

namespace grapher {

// "Cannot <action> <file>: <reason>", e.g. "Cannot print to /tmp/a.pdf: Permission denied".
std::string CannotText(const std::string& action, const std::string& file, const std::string& reason);

}  // namespace grapher
