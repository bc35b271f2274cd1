#include <gtest/gtest.h>

#include "graph/document/GraphDoc.h"
#include "graph/services/ShellServices.h"
#include "graph/tests/GraphLinkFixture.h"
#include "plots/testing/StubPlotHost.h"
#include "project/CommandIds.h"

namespace graph {
namespace {

using testing::GraphLinkTest;

// A new graph's diagram is made by plot construction from the project of the plot request.
TEST_F(GraphLinkTest, ANewGraphFollowsItsProjectThroughRenamesAndClosing) {
  // A new graph makes its contents by class name, for this host.
  const plots::testing::StubPlotHost plotHost;
  PlotRequest request;
  GraphDoc embedded{graph::StubShell()};
  EXPECT_FALSE(embedded.OnNewDocument(request));

  auto project = OpenProject();
  const std::string projectPath = project->GetPathName();
  request.sourceProject = project.get();
  request.diagramType = 0;
  request.itemMask = 0xC;  // the samples
  GraphDoc graph{graph::StubShell()};
  ASSERT_TRUE(graph.OnNewDocument(request));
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
  GraphDoc back{graph::StubShell()};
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

}  // namespace
}  // namespace graph
