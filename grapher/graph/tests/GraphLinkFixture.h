#pragma once
// Graphs linked to a project made from a run of the console engine.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "graph/plotbase/PlotRequest.h"
#include "graph/services/ShellServices.h"
#include "project/document/ProjectDoc.h"
#include "project/testing/EngineRuns.h"
#include "project/testing/ScriptedProjectShell.h"

namespace graph::testing {

// A project made from a run of the console engine on the bundled example (a CCA), open in a
// shell that knows it by its path.
class GraphLinkTest : public ::testing::Test {
 protected:
  GraphLinkTest() {
    StubShell().projects.clear();
    StubShell().log.clear();
    StubShell().enabledProjectCommands.clear();
    StubShell().executedProjectCommands.clear();
    folder = testfiles::CopyOfExampleRun({.analysis = testfiles::Analysis::Cca});
    EXPECT_FALSE(folder.empty());
  }
  ~GraphLinkTest() override {
    StubShell().projects.clear();
    std::filesystem::remove_all(folder);
  }

  std::unique_ptr<grapher::ProjectDoc> OpenProject() {
    auto project = std::make_unique<grapher::ProjectDoc>(projectShell);
    EXPECT_TRUE(project->CreateFromConFile((folder / "run.con").string()));
    StubShell().projects = {{project->GetPathName(), project.get()}};
    return project;
  }

  std::filesystem::path folder;
  ScriptedProjectShell projectShell;
};

}  // namespace graph::testing
