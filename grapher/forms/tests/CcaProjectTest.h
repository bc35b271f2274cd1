#pragma once
// Tests of forms that show a project: the suite's copy of this process's CCA run of the bundled
// example, and each test's project made from it with an empty plot request beside.
#include <gtest/gtest.h>

#include <filesystem>

#include "graph/plotbase/PlotRequest.h"
#include "project/document/ProjectDoc.h"
#include "project/testing/EngineRuns.h"
#include "project/testing/ScriptedProjectShell.h"

class CcaProjectTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run_ = new std::filesystem::path(testfiles::CopyOfExampleRun({.analysis = testfiles::Analysis::Cca}));
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(*run_);
    delete run_;
  }
  void SetUp() override {
    ASSERT_FALSE(run_->empty());
    ASSERT_TRUE(project.CreateFromConFile((*run_ / "GRADIX.CON").string()));
  }

  inline static std::filesystem::path* run_ = nullptr;
  ScriptedProjectShell shell;
  grapher::ProjectDoc project{shell};
  graph::PlotRequest request;
};
