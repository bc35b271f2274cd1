#pragma once
// The gate before a project is written, run or handed to the graphing program: stops at the
// first error; shows a few warnings and notes along the way. It changes nothing: a project
// holds the analysis the engine runs.
#include <filesystem>

#include "services/MessageBoxes.h"
#include "project/GradwinProjectSettings.h"

namespace gradwin {

// The longest path the CON file's file-name field holds.
inline constexpr std::size_t kMaxConPath = 255;

struct ValidationContext {
  MessageBoxes* boxes = nullptr;         // null: nothing can be shown
  std::filesystem::path projectFolder;  // relative data-file paths are found here
};

// With show off nothing is shown; warnings and notes need both flags. True when the project
// is consistent.
bool validateProject(const ProjectSettings& s, bool show, bool warn, const ValidationContext& context);

// The path as the project's folder makes it: relative paths are beside the project.
std::filesystem::path besideProject(const std::string& path, const std::filesystem::path& projectFolder);
// The name the project keeps for a file the user chose: the bare name for a file in the
// project's folder, so that a copied or moved project finds it in its new folder, else the
// path as chosen.
std::string nameInProject(const std::filesystem::path& chosen, const std::filesystem::path& projectFolder);

}  // namespace gradwin
