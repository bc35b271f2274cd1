#include "project/FileProblem.h"

#include "format/InputFile.h"
#include "project/ProjectValidation.h"

namespace gradwin {

std::string unreadableFileDetails(const std::string& name, const std::filesystem::path& projectFolder) {
  if (name.empty()) return "\r\nNo file name was given";
  const std::string path = besideProject(name, projectFolder).string();
  // Quoted, so that blanks typed around the name show.
  return "\r\n\"" + path + "\"\r\n" + fmtio::inputFileProblem(path).value_or("The file cannot be read");
}

}  // namespace gradwin
