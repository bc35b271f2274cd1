/*
 * Finds which of a run's files a name refers to by walking a fixed table of names and roles, where
 * the first match wins.
 */
#include "io/RunFileRoles.h"

#include <string>
#include <utility>

#include "io/FileIdentity.h"

namespace engine {

std::string runFileRole(const std::string& name, const RunFileNames& files) {
  // The pairs refer to the caller's strings without copying them. Row order settles double use:
  // one file given as both species and environmental data is reported as "species data file".
  const std::pair<const std::string&, const char*> inUse[] = {
      {files.species, "species data file"},
      {files.covariables, "covariable file"},
      {files.environmental, "environmental data file"},
      {files.supplementary, "supplementary variables file"},
      {files.permutations, "permutation file"},
      {files.initialization, "initialization file"},
      {files.replayed, "answer file being replayed"},
      {files.answerLog, "answer file being written"},
      {files.print, "print file"},
      {files.solution, "solution file"},
      {files.specEnv, "environment-by-species table"},
      {files.screenLog, "screen log"},
  };
  for (const auto& [file, role] : inUse)
    if (!file.empty() && sameFile(name, file)) return role;
  return {};
}

}  // namespace engine
