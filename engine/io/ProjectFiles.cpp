/*
 * Tests a save path against the initialization file and then the listed project files, and turns
 * the first match into a refusal that names its role and project.
 */
#include "io/ProjectFiles.h"

#include "files/SameFile.h"
#include "io/KnownFiles.h"

namespace engine {

std::string projectFileRoleName(ProjectFileRole role) {
  switch (role) {
    case ProjectFileRole::ConFile: return "CON file";
    case ProjectFileRole::SpeciesData: return "species data file";
    case ProjectFileRole::Covariables: return "covariable file";
    case ProjectFileRole::EnvironmentalData: return "environmental data file";
    case ProjectFileRole::SupplementaryData: return "supplementary variables file";
    case ProjectFileRole::Permutations: return "permutation file";
    case ProjectFileRole::Solution: return outputKindName(OutputKind::Solution);
    case ProjectFileRole::PrintFile: return outputKindName(OutputKind::PrintFile);
    case ProjectFileRole::SpecEnvTable: return outputKindName(OutputKind::SpecEnvTable);
  }
  // Reached only by a value outside the enumerators, since each one returns above.
  return "file";
}

std::optional<ProjectFile> projectFileNamed(const std::string& path, const std::vector<ProjectFile>& files) {
  // List order decides between matches: a data file entered for two projects is reported with the
  // role and project of the earlier entry.
  for (const ProjectFile& file : files)
    if (platform::namesSameFile(path, file.path)) return file;
  return std::nullopt;
}

std::string projectFileRefusal(const std::string& path, const std::vector<ProjectFile>& files) {
  // Asked first, so this refusal wins even when the path is also in the list, and it applies when
  // the list is empty.
  if (std::string refusal = initializationFileRefusal(path); !refusal.empty()) return refusal;
  const std::optional<ProjectFile> file = projectFileNamed(path, files);
  if (!file) return {};
  return "Cannot save as\r\n" + path + "\r\nwhich is the " + projectFileRoleName(file->role) + " of the project " +
         file->project + ", open in this program.\r\nChoose another name.";
}

}  // namespace engine
