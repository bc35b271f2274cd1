#pragma once
// The one form in which the programs tell of a file operation that failed: what they could not
// do, to which file, and why, in the lower layer's words (a platform::Outcome's reason).
#include <string>
#include <string_view>

namespace platform {

// "Cannot <action> <file>: <reason>", e.g. "Cannot save /data/valley.log: write error: No space
// left on device". With no reason, whenNoReason stands in its place; when that is empty too, the
// text ends at the file.
std::string cannotText(std::string_view action, std::string_view file, std::string_view reason,
                       std::string_view whenNoReason = {});

}  // namespace platform
