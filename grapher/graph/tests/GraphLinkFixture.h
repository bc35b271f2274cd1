#pragma once
// Graphs linked to a project made from a run of the console engine.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "project/document/ProjectDoc.h"
#include "project/tests/ScriptedProjectShell.h"
#include "project/tests/TestFiles.h"
#include "graph/services/ShellServices.h"

namespace graph::testing {

// A project made from a run of the console engine on the bundled example (a CCA), open in a
// shell that knows it by its path.
class GraphLinkTest : public ::testing::Test {
 protected:
  using path = std::filesystem::path;

  static void SetUpTestSuite() {
    engineRun = new path(testfiles::RunEngine("0\n0\nvalley_species.dta\n\nvalley_env.dta\nrun.out\nrun.sol\n5\n"));
    ASSERT_FALSE(engineRun->empty());
    std::filesystem::copy_file(*engineRun / "GRADIX.CON", *engineRun / "run.con",
                               std::filesystem::copy_options::overwrite_existing);
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(*engineRun);
    delete engineRun;
  }

  GraphLinkTest() {
    StubShell().log.clear();
    StubShell().projects.clear();
    StubShell().enabledProjectCommands.clear();
    StubShell().executedProjectCommands.clear();
    folder = testfiles::FreshFolder();
    for (const char* name : {"run.con", "run.sol", "valley_species.dta", "valley_env.dta"})
      std::filesystem::copy_file(*engineRun / name, folder / name);
  }
  ~GraphLinkTest() override {
    Shell().CurrentPlotRequest().sourceProject = nullptr;
    StubShell().projects.clear();
    std::filesystem::remove_all(folder);
  }

  std::unique_ptr<grapher::CProjectDoc> OpenProject() {
    auto project = std::make_unique<grapher::CProjectDoc>(projectShell);
    EXPECT_TRUE(project->CreateFromConFile((folder / "run.con").string()));
    StubShell().projects = {{project->GetPathName(), project.get()}};
    return project;
  }

  inline static path* engineRun = nullptr;
  path folder;
  ScriptedProjectShell projectShell;
};

}  // namespace graph::testing
