#include <gtest/gtest.h>

#include <filesystem>

#include "project/CommandIds.h"
#include "graph/tests/GraphFixtures.h"
#include "project/testing/ScriptedProjectShell.h"
#include "project/testing/EngineRuns.h"
#include "project/document/ProjectDoc.h"
#include "graph/services/ShellServices.h"
#include "project/variables/VarCollection.h"

namespace graph {
namespace {

namespace fs = std::filesystem;
using grapher::CProjectDoc;

// A project made from a run of the console engine on the bundled example (a CCA), open in a
// shell that knows it by its path.
class GraphLinkTest : public ::testing::Test {
 protected:
  GraphLinkTest() {
    StubShell().log.clear();
    StubShell().projects.clear();
    StubShell().enabledProjectCommands.clear();
    StubShell().executedProjectCommands.clear();
    folder = testfiles::CopyOfExampleRun({.analysis = testfiles::Analysis::Cca});
    EXPECT_FALSE(folder.empty());
  }
  ~GraphLinkTest() override {
    Shell().CurrentPlotRequest().sourceProject = nullptr;
    StubShell().projects.clear();
    fs::remove_all(folder);
  }

  std::unique_ptr<CProjectDoc> OpenProject() {
    auto project = std::make_unique<CProjectDoc>(projectShell);
    EXPECT_TRUE(project->CreateFromConFile((folder / "run.con").string()));
    StubShell().projects = {{project->GetPathName(), project.get()}};
    return project;
  }

  fs::path folder;
  ScriptedProjectShell projectShell;
};

TEST_F(GraphLinkTest, ANewGraphFollowsItsProjectThroughRenamesAndClosing) {
  CPlotRequest& request = Shell().CurrentPlotRequest();
  request.Reset();
  CGraphDoc embedded;
  EXPECT_FALSE(embedded.OnNewDocument());

  auto project = OpenProject();
  const std::string projectPath = project->GetPathName();
  request.sourceProject = project.get();
  request.diagramType = 0;
  request.itemMask = 0xC;  // the samples
  CGraphDoc graph;
  ASSERT_TRUE(graph.OnNewDocument());
  EXPECT_EQ(graph.GetProjectDoc(), project.get());
  EXPECT_EQ(graph.Link().GetPath(), projectPath);
  EXPECT_EQ(graph.SourceCaption(), (folder / "run.con").string() + " [CCA]");
  ASSERT_EQ(project->GetGraphLinkPaths().size(), 1u);

  // Saved, and saved again elsewhere: the project's link follows the graph.
  const std::string first = (folder / "first.gph").string();
  const std::string renamed = (folder / "renamed.gph").string();
  std::string error;
  ASSERT_TRUE(graph.OnSaveDocument(first, error)) << error;
  EXPECT_EQ(project->GetGraphLinkPaths(), std::vector<std::string>{first});
  ASSERT_TRUE(graph.OnSaveDocument(renamed, error)) << error;
  EXPECT_EQ(project->GetGraphLinkPaths(), std::vector<std::string>{renamed});
  EXPECT_FALSE(graph.IsModified());

  // The project saved under another name: the graph's link follows and the graph is modified.
  const std::string movedProject = (folder / "moved.gpw").string();
  ASSERT_TRUE(project->Save(movedProject));
  EXPECT_EQ(graph.Link().GetPath(), movedProject);
  EXPECT_TRUE(graph.IsModified());
  StubShell().projects = {{movedProject, project.get()}};
  ASSERT_TRUE(graph.OnSaveDocument(renamed, error)) << error;

  // The graph closes: the project keeps the link's path and forgets the document.
  graph.OnCloseDocument();
  EXPECT_EQ(graph.GetProjectDoc(), nullptr);
  EXPECT_TRUE(project->GetOpenLinkedGraphs().empty());
  EXPECT_EQ(project->GetGraphLinkPaths(), std::vector<std::string>{renamed});

  // Reopened, the graph finds its open project again; the project closing unbinds it.
  CGraphDoc back;
  ASSERT_TRUE(back.OnOpenDocument(renamed, error)) << error;
  EXPECT_EQ(back.GetProjectDoc(), project.get());
  EXPECT_EQ(project->GetOpenLinkedGraphs(), std::vector<grapher::ProjectGraph*>{&back});
  EXPECT_FALSE(back.IsProjectCommandEnabled(grapher::cmd::kOpenGraphProject));
  project->OnCloseDocument();
  EXPECT_EQ(back.GetProjectDoc(), nullptr);
  EXPECT_EQ(back.Link().GetPath(), movedProject);
  EXPECT_TRUE(back.IsProjectCommandEnabled(grapher::cmd::kOpenGraphProject));

  // "Open graph project" opens it through the link and registers the graph again.
  ASSERT_TRUE(back.OnOpenGraphProject());
  EXPECT_EQ(back.GetProjectDoc(), project.get());
  EXPECT_EQ(project->GetOpenLinkedGraphs(), std::vector<grapher::ProjectGraph*>{&back});
  back.OnCloseDocument();
}

TEST_F(GraphLinkTest, AMovedProjectThatCannotBeFoundLeavesTheLinkEmpty) {
  auto project = OpenProject();
  CGraphDoc graph;
  graph.SetProjectDoc(project.get());
  const std::string path = (folder / "g.gph").string();
  std::string error;
  ASSERT_TRUE(graph.OnSaveDocument(path, error)) << error;
  graph.OnCloseDocument();
  project->OnCloseDocument();
  StubShell().projects.clear();

  CGraphDoc back;
  ASSERT_TRUE(back.OnOpenDocument(path, error)) << error;
  EXPECT_EQ(back.GetProjectDoc(), nullptr);
  EXPECT_FALSE(back.OnOpenGraphProject());
  EXPECT_EQ(back.Link().GetPath(), "");
}

TEST_F(GraphLinkTest, ForwardedCommandsFollowTheProjectsRules) {
  auto project = OpenProject();
  CGraphDoc graph;
  EXPECT_FALSE(graph.IsProjectCommandEnabled(32774));
  graph.SetProjectDoc(project.get());
  StubShell().enabledProjectCommands = {32774};
  EXPECT_TRUE(graph.IsProjectCommandEnabled(32774));
  EXPECT_FALSE(graph.IsProjectCommandEnabled(32773));
  EXPECT_TRUE(graph.IsProjectCommandEnabled(32817));  // enabled by the graph itself
  EXPECT_TRUE(graph.ForwardProjectCommand(32774));
  EXPECT_FALSE(graph.ForwardProjectCommand(32773));
  EXPECT_EQ(StubShell().executedProjectCommands, std::vector<int>{32774});

  // A rename to the same path leaves the graph unmodified.
  graph.OnProjectRenamed(project->GetPathName());
  EXPECT_FALSE(graph.IsModified());
  graph.OnCloseDocument();
}

TEST_F(GraphLinkTest, ObjectsResolveToTheOpenProjectsVariables) {
  auto project = OpenProject();
  CGraphDoc graph;
  graph.SetProjectDoc(project.get());
  grapher::CVarCollection* species = nullptr;
  ASSERT_TRUE(project->GetCollection(1, species));
  int speciesId = 0, scoresId = 0;
  std::string name;
  ASSERT_TRUE(species->GetVariableAt(0, speciesId, name));
  ASSERT_TRUE(project->GetSolution().GetVariableAt(0, scoresId, name));
  graph.IdsMap().Add(speciesId, 11);
  graph.IdsMap().Add(scoresId, 12);
  graph.IdsMap().AddSample(4, 13);

  int code = 0;
  const grapher::CVarBase* variable = nullptr;
  const std::vector<bool>* mask = nullptr;
  std::string kind;
  ASSERT_TRUE(graph.IdsMap().FindItemCode(11, code));
  ASSERT_TRUE(CIdsMap::ResolveVariable(code, graph.GetProjectDoc(), variable, mask, kind));
  EXPECT_EQ(variable, species->GetVariable(speciesId));
  EXPECT_EQ(mask, &project->GetSampleMask(0));
  EXPECT_EQ(kind, "species");
  ASSERT_TRUE(graph.IdsMap().FindItemCode(12, code));
  ASSERT_TRUE(CIdsMap::ResolveVariable(code, graph.GetProjectDoc(), variable, mask, kind));
  EXPECT_EQ(mask, nullptr);
  EXPECT_EQ(kind, "variable");
  ASSERT_TRUE(graph.IdsMap().FindItemCode(13, code));
  EXPECT_FALSE(CIdsMap::ResolveVariable(code, graph.GetProjectDoc(), variable, mask, kind));

  graph.OnCloseDocument();
  ASSERT_TRUE(graph.IdsMap().FindItemCode(11, code));
  EXPECT_FALSE(CIdsMap::ResolveVariable(code, graph.GetProjectDoc(), variable, mask, kind));
}

}  // namespace
}  // namespace graph
