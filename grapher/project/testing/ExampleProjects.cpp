/*
 * Makes a project from a CON file, and for the example's run does so beside a fresh copy, handing
 * back only the project file's path.
 */
#include "project/testing/ExampleProjects.h"

#include "project/document/ProjectDoc.h"
#include "project/testing/EngineRuns.h"
#include "project/testing/ScriptedProjectShell.h"

namespace testfiles {

std::unique_ptr<grapher::ProjectDoc> ProjectFromCon(const std::filesystem::path& con, grapher::ProjectShell& shell) {
  auto project = std::make_unique<grapher::ProjectDoc>(shell);
  if (!project->CreateFromConFile(con.string())) return nullptr;
  return project;
}

std::string ProjectFileOfRun(const ExampleRun& run) {
  const std::filesystem::path folder = CopyOfExampleRun(run);
  if (folder.empty()) return {};
  // The project is made with this shell, so the shell is declared first and outlives it.
  ScriptedProjectShell shell;
  const auto project = ProjectFromCon(folder / "GRADIX.CON", shell);
  return project ? project->GetPathName() : std::string();
}

}  // namespace testfiles
