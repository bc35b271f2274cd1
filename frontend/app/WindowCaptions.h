#pragma once
// Captions of a project's two windows and the questions before closing and after Save As.
#include <string>

namespace gradwin {

enum class ProjectWindowKind { Project, Log };

// "Project: " or "Log: " and the document's title, "???" when it has none.
std::string windowCaption(ProjectWindowKind kind, const std::string& title);

// Whether to save a changed project, naming it by its path (a new project has none yet).
std::string projectChangedQuestion(const std::string& path);

// After a Save As whose save succeeded: ask whether to clear the log only when the project
// had a path before and the new one differs from it in more than letter case.
bool askToClearLogAfterSaveAs(const std::string& oldPath, const std::string& newPath);

}  // namespace gradwin
