#pragma once
// The layouts take their titles at a fixed length, in a field cut between whole letters and
// blank-padded (text/TextCuts.h).
#include <cstddef>

namespace engine {

// Run titles and section titles are held at this length.
inline constexpr std::size_t kTitleLength = 80;

}  // namespace engine
