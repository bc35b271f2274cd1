/*
 * Builds the texts for a project's windows and closing question, and decides whether a Save As
 * calls for the question about clearing the log.
 */
#include "app/WindowCaptions.h"

#include "asciicase/AsciiCase.h"

namespace gradwin {

std::string windowCaption(ProjectWindowKind kind, const std::string& title) {
  return std::string(kind == ProjectWindowKind::Project ? "Project: " : "Log: ") + (title.empty() ? "???" : title);
}

std::string projectChangedQuestion(const std::string& path) {
  return "The Gradix project has been changed.\n\nDo you want to save the changes?\n\n" +
         (path.empty() ? std::string("(a new project, not saved yet)") : path);
}

bool askToClearLogAfterSaveAs(const std::string& oldPath, const std::string& newPath) {
  if (oldPath.empty()) return false;
  // Going from "/data/a.con" to "/data/A.con" asks nothing, while going to "/data/b.con" asks.
  return !asciicase::equal(oldPath, newPath);
}

}  // namespace gradwin
