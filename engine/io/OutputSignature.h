#pragma once
// Whether a file is, by its text, an output of a kind that the suite writes. Each kind has a
// signature that no other kind carries and that a user's own text does not pass for: the
// exact lines with which its writer begins it, in the line ends and bytes the suite reads back,
// and an end no cut leaves.
#include <filesystem>

#include "io/OutputTarget.h"

namespace engine {

// False for a file that cannot be read.
bool carriesSignature(const std::filesystem::path& file, OutputKind kind);

}  // namespace engine
