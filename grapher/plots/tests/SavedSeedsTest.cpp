// The files the graphing program saved from the bundled example and that the fuzzers start from
// (fuzz/make-saved-seeds.sh) still load: a change of a file format that leaves them unreadable is
// noticed here, and the seeds are made again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "graph/document/GraphDoc.h"
#include "graph/services/ShellServices.h"
#include "graph/settings/DiagramSettingsFile.h"
#include "graph/settings/GlobalSettings.h"
#include "plots/testing/StubPlotHost.h"
#include "project/archive/Archive.h"
#include "project/archive/SerialObject.h"
#include "project/document/ProjectDoc.h"
#include "project/testing/ScriptedProjectShell.h"

namespace {

namespace fs = std::filesystem;

// The saved files of one kind; the fuzzing's finds kept beside them (crash-*, resave-*) need not
// be valid files and are left out.
std::vector<fs::path> SavedFiles(const char* kind) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(GRADIX_SAVED_SEEDS_DIR) / kind)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("crash-") && !name.starts_with("resave-")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::uint8_t> Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SavedSeedsTest, GraphsLoadWithTheirPlots) {
  // Graph files make their plots for the host registered last.
  const graph::plots::testing::StubPlotHost plotHost;
  const std::vector<fs::path> files = SavedFiles("graph");
  ASSERT_FALSE(files.empty());
  for (const fs::path& path : files) {
    SCOPED_TRACE(path.string());
    graph::GraphDoc doc{graph::StubShell()};
    ASSERT_NO_THROW(doc.LoadBytes(Bytes(path)));
    ASSERT_FALSE(doc.Diagrams().empty());
    for (const auto& diagram : doc.Diagrams()) EXPECT_NE(diagram->Contents(), nullptr);
  }
}

TEST(SavedSeedsTest, ProjectsLoadWithTheirSelections) {
  const std::vector<fs::path> files = SavedFiles("project");
  ASSERT_FALSE(files.empty());
  for (const fs::path& path : files) {
    SCOPED_TRACE(path.string());
    ScriptedProjectShell shell;
    grapher::ProjectDoc project(shell);
    grapher::SerialClassRegistry registry;
    grapher::Archive in(Bytes(path), &registry);
    ASSERT_NO_THROW(project.Serialize(in));
    const grapher::CProjectInfo& info = project.GetInfo();
    EXPECT_FALSE(info.classifications[0].empty());
    EXPECT_FALSE(info.seriesCollections[1].empty());
    EXPECT_FALSE(project.GetSampleGroups().empty());
  }
}

TEST(SavedSeedsTest, DiagramSettingsLoad) {
  const std::vector<fs::path> files = SavedFiles("settings");
  ASSERT_FALSE(files.empty());
  for (const fs::path& path : files) {
    SCOPED_TRACE(path.string());
    ScriptedProjectShell messages;
    graph::DiagramSettings settings;
    EXPECT_TRUE(graph::LoadDiagramSettings(path.string(), settings, messages));
    EXPECT_TRUE(messages.shown.empty());
  }
}

}  // namespace
