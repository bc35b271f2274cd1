#pragma once
// Whether a SOL file holds results of an analysis, rather than the placeholder line that
// saving a project leaves.
#include <filesystem>

namespace gradwin::run {

// False when the file is missing, unreadable, no SOL file or holds only the placeholder line.
bool solutionHasResults(const std::filesystem::path& solFile);

}  // namespace gradwin::run
