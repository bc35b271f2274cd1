#include "run/SolutionFile.h"

#include <string>

#include "format/InputStream.h"

namespace gradwin::run {

bool holdsResults(const std::filesystem::path& file, engine::OutputKind kind) {
  // Any other file is no output of the kind at all, whatever its first line.
  if (engine::classifyTarget(file, kind) != engine::TargetState::OutputOfKind) return false;
  fmtio::InputStream in(file.string());
  std::string first;
  if (!std::getline(in, first)) return false;
  if (!first.empty() && first.back() == '\r') first.pop_back();
  return first + "\n" != engine::noResultsText(kind);
}

}  // namespace gradwin::run
