/*
 * Stands in for the user interface of a project, so that document code can run in a test without
 * any dialog. Questions get fixed answers, while graph names and messages passed in are recorded
 * in public fields for the test to inspect. The graphs in open are plain pointers that the shell
 * never deletes, so the test must keep them alive.
 */
#pragma once
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "project/document/ProjectShell.h"

// A shell without windows: a fixed clock (5 January 2004, 9:05 UTC), the proposed save path
// taken as it is, and scripted answers.
struct ScriptedProjectShell : grapher::ProjectShell {
  ScriptedProjectShell() {
    // The time zone is set for the whole process, and tzset makes the C library's local time
    // functions follow it.
    setenv("TZ", "UTC", 1);
    tzset();
  }
  grapher::ShellOptions GetOptions() const override { return options; }
  std::time_t Now() const override { return 1073293500; }
  bool ChooseConFile(std::string&) override { return false; }
  bool AskSavePath(const grapher::CDocument&, std::string&) override { return true; }
  int AskSaveChanges(const grapher::CDocument&) override { return 0; }
  std::vector<grapher::ProjectGraph*> OpenGraphs() const override { return open; }
  grapher::ProjectGraph* OpenGraph(const std::string& path) override {
    for (grapher::ProjectGraph* g : open)
      if (g->GetPathName() == path) return g;
    return nullptr;
  }
  bool FindFile(const std::string&, const std::string&, const std::string&, std::string&) override {
    return false;
  }
  bool ManageDependentGraphs(const std::vector<std::string>& names, std::vector<bool>& openIt,
                             std::vector<bool>& remove) override {
    listed = names;
    remove.assign(names.size(), false);
    // Marks the first graph alone for removal: two names give remove {true, false} and openIt
    // {false, false}. The check keeps an empty list from being indexed.
    if (!remove.empty()) remove[0] = true;
    openIt.assign(names.size(), false);
    return true;
  }
  void Show(const std::string& text, Icon, int) override { shown.push_back(text); }
  bool AskYesNo(const std::string&, int) override { return true; }
  grapher::ShellOptions options;
  std::vector<grapher::ProjectGraph*> open;
  std::vector<std::string> listed;
  std::vector<std::string> shown;
};
