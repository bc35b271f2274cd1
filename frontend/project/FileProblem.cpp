#include "project/FileProblem.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "format/InputFile.h"
#include "project/ProjectValidation.h"

namespace gradwin {

std::string unreadableFileDetails(const std::string& name, const std::filesystem::path& projectFolder) {
  if (name.empty()) return "\r\nNo file name was given";
  // In full: a project not saved yet has no folder, and its relative names are looked for in
  // the current folder, gradwin's start folder.
  std::error_code error;
  const std::filesystem::path looked = besideProject(name, projectFolder);
  const std::filesystem::path full = std::filesystem::absolute(looked, error);
  const std::string path = (error ? looked : full).string();
  // Quoted, so that blanks typed around the name show.
  return "\r\n\"" + path + "\"\r\n" + fmtio::inputFileProblem(path).value_or("The file cannot be read");
}

}  // namespace gradwin
