#pragma once
// The titles of the program's child windows, from their document's title.
#include <string>
#include <vector>

namespace gradplot {

// A graph document's title: its file's name without the folder.
std::string graphTitle(const std::string& path);
std::string graphWindowTitle(const std::string& title);    // "Graph <title>"
std::string graphContentsWindowTitle(const std::string& title);  // "Graph Contents <title>"
std::string projectWindowTitle(const std::string& title);  // "Project <title>"
std::string projectDetailsWindowTitle(const std::string& title);  // "Project Details <title>"
// A document title that no other open document of its kind bears: the title itself, else the
// title numbered ":2", ":3" ... as the first free number.
std::string distinctTitle(const std::string& title, const std::vector<std::string>& others);
std::string logWindowTitle(const std::string& projectTitle);  // "Log <title>", "Log <PROJECT>" without one

}  // namespace gradplot
