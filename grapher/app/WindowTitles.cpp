/*
 * Builds child window titles by wrapping a document's title in a fixed prefix and angle brackets,
 * and keeps document titles apart by numbering.
 */
#include "app/WindowTitles.h"

#include <algorithm>

namespace gradplot {

// Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is kept.
std::string graphTitle(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

std::string graphWindowTitle(const std::string& title) { return "Graph <" + title + ">"; }

std::string graphContentsWindowTitle(const std::string& title) { return "Graph Contents <" + title + ">"; }

std::string projectWindowTitle(const std::string& title) { return "Project <" + title + ">"; }

std::string projectDetailsWindowTitle(const std::string& title) { return "Project Details <" + title + ">"; }

std::string distinctTitle(const std::string& title, const std::vector<std::string>& others) {
  const auto taken = [&others](const std::string& candidate) {
    return std::find(others.begin(), others.end(), candidate) != others.end();
  };
  if (!taken(title)) return title;
  // With "a" and "a:2" taken, "a" becomes "a:3".
  for (int number = 2;; ++number)
    if (const std::string numbered = title + ":" + std::to_string(number); !taken(numbered)) return numbered;
}

std::string logWindowTitle(const std::string& projectTitle) {
  return "Log <" + (projectTitle.empty() ? std::string("PROJECT") : projectTitle) + ">";
}

}  // namespace gradplot
