#include "SolutionFile.h"

#include <fstream>
#include <string>

#include "ProjectDocument.h"

namespace gradwin::run {

bool solutionHasResults(const std::filesystem::path& solFile) {
  std::ifstream in(solFile, std::ios::binary);
  std::string first;
  if (!in || !std::getline(in, first)) return false;
  if (!first.empty() && first.back() == '\r') first.pop_back();
  return first != kSolutionPlaceholder;
}

}  // namespace gradwin::run
