#pragma once
// Folders of their own for temporary files, and whole files written and read,
// for tests and the example programs.
#include <filesystem>
#include <string>

namespace testfiles {

namespace fs = std::filesystem;

// An empty folder no other process or call uses (testfolder::madeFor), removed when the process ends.
fs::path FreshFolder();

fs::path Write(const fs::path& path, const std::string& text);
std::string Read(const fs::path& path);

// The bundled example's data files (species, environmental variables, covariables) copied in.
void CopyExamples(const fs::path& folder);

// Every file of one folder copied into another, with its time of last change, which the
// programs compare between a CON file and its results.
void CopyFiles(const fs::path& from, const fs::path& to);

}  // namespace testfiles
