/*
 * Stands in for the user and the windows of a project: it gives fixed answers and records the
 * messages shown.
 */
#include "project/testing/ScriptedProjectShell.h"

#include <cstdio>
#include <cstdlib>

ScriptedProjectShell::ScriptedProjectShell() {
  // The clock's dates come out the same wherever the tests run.
  setenv("TZ", "UTC", 1);
  // Makes the C library take up the changed TZ before local times are worked out.
  tzset();
}

std::time_t ScriptedProjectShell::Now() const { return 1073293500; }

grapher::ProjectGraph* ScriptedProjectShell::OpenGraph(const std::string& path) {
  // Paths are compared as plain text, so two spellings of one file do not match.
  for (grapher::ProjectGraph* g : open)
    if (g->GetPathName() == path) return g;
  return nullptr;
}

bool ScriptedProjectShell::ManageDependentGraphs(const std::vector<std::string>& names, std::vector<bool>& openIt,
                                                 std::vector<bool>& remove) {
  listed = names;
  remove.assign(names.size(), false);
  // With no names there is no first element to set; two names give {true, false}.
  if (!remove.empty()) remove[0] = true;
  openIt.assign(names.size(), false);
  return true;
}

void ScriptedProjectShell::Show(const std::string& text, Icon, int helpId) {
  shown.push_back(text);
  shownHelpIds.push_back(helpId);
  if (printShown) std::fprintf(stderr, "%s\n", text.c_str());
}
