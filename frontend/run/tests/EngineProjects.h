#pragma once
// Projects the engine runs in the tests: the bundled example's forward selections, and a
// steep gradient whose first variable explains nearly all, so that its F-ratio is too wide
// for the print file's field.
#include <filesystem>
#include <string>

#include "project/GradwinProjectSettings.h"

namespace runtest {

// The example project of that name (examples::valleyProjects).
gradwin::ProjectSettings named(const std::string& name);

// The example's forward selection on a fresh folder holding its data files.
gradwin::ProjectSettings valleySelection(bool automatic, bool tests, int bestK);

// A partial CCA of the example.
gradwin::ProjectSettings partialCca();

// Writes the steep gradient's data files into the folder.
gradwin::ProjectSettings steepSelection(const std::filesystem::path& folder);

// The print file of a console-engine run of the project in the folder.
std::string consolePrintFile(gradwin::ProjectSettings settings, const std::filesystem::path& folder);

}  // namespace runtest
