#pragma once
// The titles of the program's child windows, from their document's title.
#include <string>

namespace gradplot {

// A graph document's title: its file's name without the folder.
std::string graphTitle(const std::string& path);
std::string graphWindowTitle(const std::string& title);    // "Graph <title>"
std::string graphContentsWindowTitle(const std::string& title);  // "Graph Contents <title>"
std::string projectWindowTitle(const std::string& title);  // "Project <title>"
std::string logWindowTitle(const std::string& projectTitle);  // "Log <title>", "Log <PROJECT>" without one

}  // namespace gradplot
