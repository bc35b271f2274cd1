/*
 * Rewrites a record's file names when its project changes folder, resolving each against the old
 * folder first.
 */
#include "project/ProjectFileNames.h"

#include <string>
#include <system_error>

#include "project/ProjectValidation.h"

namespace gradwin {

void moveFileNames(ProjectSettings& s, const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  if (from.lexically_normal() == to.lexically_normal() || std::filesystem::equivalent(from, to, error)) return;
  for (std::string* name : {&s.speciesFile, &s.envFile, &s.covarFile, &s.supplFile, &s.solFile, &s.permutationFile}) {
    if (name->empty()) continue;
    const std::filesystem::path file = std::filesystem::absolute(besideProject(*name, from), error);
    // Moving from /a to /b turns "x.dat" into "/a/x.dat", and "/b/y.dat" into "y.dat".
    if (!error) *name = nameInProject(file.lexically_normal(), to);
  }
}

}  // namespace gradwin
