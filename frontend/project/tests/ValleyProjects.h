#pragma once
// Projects over the bundled example (valley: 30 samples, 32 species, 7 environmental
// variables, 2 covariables), one for each kind of analysis and option the CON file carries,
// with the sizes the data files give.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "project/GradwinProjectSettings.h"

namespace examples {

struct NamedProject {
  std::string name;
  gradwin::ProjectSettings settings;
};

std::vector<NamedProject> valleyProjects();

// A fresh folder holding the example's data files, its typed CON file valley.con and a
// permutation file valley.per.
std::filesystem::path valleyFolder();

// The example's environmental variables with an eighth, "Const", that is the same in every
// sample (as a survey's rainfall): the engine drops it as of negligible variance. Written
// into the folder under kConstantEnvFile.
inline constexpr const char* kConstantEnvFile = "valley_env_constant.dta";
void writeEnvWithConstant(const std::filesystem::path& dir);

// An initialization file (GRADIX.INI) with the engine's own values but at the value lines
// given (from 1, of the first 24, the numbers), each with its value.
std::string initializationFile(const std::vector<std::pair<int, int>>& values);

// The plainest project: a DCA of the species data.
gradwin::ProjectSettings valleyBase();

// A CCA with the environmental data, one of its four management dummies (which sum to 1)
// deleted: its line of output codes has eight places.
gradwin::ProjectSettings valleyCca();

}  // namespace examples
