#pragma once
// The file names a project holds, as they follow the project into another folder. A relative
// name is found beside the project, which suits a copied project; a project saved for the
// first time, or saved as a copy in another folder, must still name the files the user chose.
#include <filesystem>

#include "project/GradwinProjectSettings.h"

namespace gradwin {

// Rewrites every file name of the record (the data files, the SOL file and the permutation
// file) that was found from the folder `from` so that it names the same file from the folder
// `to`: by its bare name when it lies in `to`, else by its full path. Nothing changes when the
// two are one folder.
void moveFileNames(ProjectSettings& s, const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace gradwin
