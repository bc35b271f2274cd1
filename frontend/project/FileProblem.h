#pragma once
// The details a message about a file the project names adds to its own text: which file, as
// the project's folder makes it, and why it cannot be used.
#include <filesystem>
#include <string>

namespace gradwin {

// "\r\n\"<path>\"\r\n<reason>" for the file `name` beside the project in `projectFolder`, the path
// in full as it was looked at; an empty name says that no file was named.
std::string unreadableFileDetails(const std::string& name, const std::filesystem::path& projectFolder);

}  // namespace gradwin
