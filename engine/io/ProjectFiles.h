#pragma once
// The files of an analysis project, each with its role: the CON file, the data files, the
// permutation file and what a run writes (the SOL file, the print file, the environment-by-
// species table). The programs around the engine keep every save of theirs off the files of the
// projects they have open, which a save would destroy (a data file) or a run write over again
// (an output), and name the file's role when they refuse one.
#include <optional>
#include <string>
#include <vector>

#include "io/OutputTarget.h"

namespace engine {

enum class ProjectFileRole {
  ConFile,
  SpeciesData,
  Covariables,
  EnvironmentalData,
  SupplementaryData,
  Permutations,
  Solution,
  PrintFile,
  SpecEnvTable,
};

// "CON file", "species data file", ... , "environment-by-species table" (the run's names of its
// outputs, outputKindName).
std::string projectFileRoleName(ProjectFileRole role);

struct ProjectFile {
  std::string path;     // in full
  ProjectFileRole role;
  std::string project;  // the project as its window names it: its CON file's name, or "Untitled"
};

// The first of `files` that `path` names (the same file, or the same place through links);
// nothing when none does.
std::optional<ProjectFile> projectFileNamed(const std::string& path, const std::vector<ProjectFile>& files);

// The refusal of a save to `path`, naming the file's role and project, or the initialization
// file of its folder (which no save of a program's own takes the place of); empty when `path`
// names none of them.
std::string projectFileRefusal(const std::string& path, const std::vector<ProjectFile>& files);

}  // namespace engine
