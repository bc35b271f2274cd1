#include "WindowTitles.h"

namespace gradplot {

std::string graphTitle(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

std::string graphWindowTitle(const std::string& title) { return "Graph <" + title + ">"; }

std::string graphContentsWindowTitle(const std::string& title) { return "Graph Contents <" + title + ">"; }

std::string projectWindowTitle(const std::string& title) { return "Project <" + title + ">"; }

std::string logWindowTitle(const std::string& projectTitle) {
  return "Log <" + (projectTitle.empty() ? std::string("PROJECT") : projectTitle) + ">";
}

}  // namespace gradplot
