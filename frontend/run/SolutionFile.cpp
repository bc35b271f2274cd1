#include "run/SolutionFile.h"

#include <string>

#include "format/InputStream.h"
#include "io/OutputTarget.h"
#include "project/ProjectDocument.h"

namespace gradwin::run {

bool solutionHasResults(const std::filesystem::path& solFile) {
  // Any other file is no SOL file at all, whatever its first line.
  if (engine::classifyTarget(solFile, engine::OutputKind::Solution) != engine::TargetState::OutputOfKind) return false;
  fmtio::InputStream in(solFile.string());
  std::string first;
  if (!std::getline(in, first)) return false;
  if (!first.empty() && first.back() == '\r') first.pop_back();
  return first != kSolutionPlaceholder;
}

}  // namespace gradwin::run
