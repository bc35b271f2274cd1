#pragma once
// A project shell without windows, for tests and the example programs: a fixed clock
// (5 January 2004, 9:05 UTC), the proposed save path taken as it is, every question answered
// alike (yes unless told), and what it is told recorded.
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "project/document/ProjectShell.h"

struct ScriptedProjectShell : grapher::ProjectShell {
  ScriptedProjectShell();
  grapher::ShellOptions GetOptions() const override { return options; }
  std::time_t Now() const override;
  bool ChooseConFile(std::string&) override { return false; }
  bool AskSavePath(const grapher::Document&, std::string&) override { return true; }
  int AskSaveChanges(const grapher::Document&, const std::string&) override { return 0; }
  std::vector<grapher::ProjectGraph*> OpenGraphs() const override { return open; }
  grapher::ProjectGraph* OpenGraph(const std::string& path) override;
  // Through `graphFiles` when a test gives it a reader; nothing otherwise.
  std::optional<std::vector<int>> VariablesPlottedInGraphFile(const std::string& path) override {
    return graphFiles ? graphFiles(path) : std::nullopt;
  }
  bool FindFile(const std::string&, const std::string&, const std::string&, std::string&) override { return false; }
  // Lists the links, opens none and removes the first.
  bool ManageDependentGraphs(const std::vector<std::string>& names, std::vector<bool>& openIt,
                             std::vector<bool>& remove) override;
  void Show(const std::string& text, Icon, int helpId) override;
  bool AskYesNo(const std::string&, int) override { return answerYes; }
  bool AskYesNoDefaultNo(const std::string&, int) override { return answerYes; }
  // Long work runs at once; with `cancelLongWork` the user cancels it at its first report.
  bool RunBesideWindows(const std::function<void(platform::WorkProgress&)>& work) override {
    return grapher::RunAtOnce(work, cancelLongWork);
  }

  grapher::ShellOptions options;
  std::vector<grapher::ProjectGraph*> open;
  std::function<std::optional<std::vector<int>>(const std::string&)> graphFiles;
  std::vector<std::string> listed;
  std::vector<std::string> shown;
  std::vector<int> shownHelpIds;
  bool answerYes = true;
  bool cancelLongWork = false;
  // The programs pass what they are told on to the standard error.
  bool printShown = false;
};
