#pragma once
// Whether a SOL file or an environment-by-species table holds results of an analysis, rather
// than what stands in for none: the placeholder line that saving a project leaves, or the
// table of a run without environmental variables.
#include <filesystem>

#include "io/OutputTarget.h"

namespace gradwin::run {

// False when the file is missing, unreadable, no output of the kind or holds only the text of
// no results (engine::noResultsText).
bool holdsResults(const std::filesystem::path& file, engine::OutputKind kind);

inline bool solutionHasResults(const std::filesystem::path& solFile) {
  return holdsResults(solFile, engine::OutputKind::Solution);
}

}  // namespace gradwin::run
