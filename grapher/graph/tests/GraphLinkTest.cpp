/*
 * Checks a graph document's link to a project: saving and reopening it, forwarding commands
 * through it, and resolving the ids of drawn objects to the project's variables, along with how
 * unreadable files are refused. The stub shell is shared state: OpenProject lists the project
 * there under its path, and a test takes it off the list to make it impossible to find. The
 * fixture clears that list before and after each test, so no pointer to a finished test's project
 * stays behind.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "graph/document/GraphDoc.h"
#include "graph/services/ShellServices.h"
#include "graph/tests/GraphLinkFixture.h"
#include "project/CommandIds.h"
#include "testing/PeakMemory.h"
#include "project/testing/TempFiles.h"
#include "project/variables/VarCollection.h"

namespace graph {
namespace {

using testing::GraphLinkTest;

TEST_F(GraphLinkTest, AMovedProjectThatCannotBeFoundLeavesTheLinkEmpty) {
  auto project = OpenProject();
  GraphDoc graph{graph::StubShell()};
  graph.SetProjectDoc(project.get());
  const std::string path = (folder / "g.gph").string();
  std::string error;
  // The save comes before the close, so the file is written while the graph is still linked.
  ASSERT_TRUE(graph.OnSaveDocument(path, error)) << error;
  graph.OnCloseDocument();
  project->OnCloseDocument();
  // The list holds a plain pointer to the project. Emptying it leaves the reopened graph no open
  // project to find under the saved path.
  StubShell().projects.clear();

  // A second document has no link of its own, so what it reports below comes from the file and the
  // shell.
  GraphDoc back{graph::StubShell()};
  ASSERT_TRUE(back.OnOpenDocument(path, error)) << error;
  EXPECT_EQ(back.GetProjectDoc(), nullptr);
  EXPECT_FALSE(back.OnOpenGraphProject());
  EXPECT_EQ(back.Link().GetPath(), "");
}

TEST_F(GraphLinkTest, FilesOfZerosAreRefusedByTheirFirstBytesUnread) {
  // Sparse files within the size limit: a gigabyte long, no disk used.
  const std::string graphPath = (folder / "zeros.gph").string();
  const std::string projectPath = (folder / "zeros.gpw").string();
  for (const std::string& path : {graphPath, projectPath}) {
    testfiles::Write(path, "");
    // resize_file needs an existing file, hence the empty write before it. The part it adds reads
    // as zeros.
    std::filesystem::resize_file(path, std::uintmax_t(1000) << 20);
  }
  // Measuring starts once the files exist, so the rise covers the two refused opens.
  const testmemory::PeakMemory memory;
  GraphDoc graph{graph::StubShell()};
  std::string error;
  EXPECT_FALSE(graph.OnOpenDocument(graphPath, error));
  EXPECT_EQ(error, "The file " + graphPath + " is not a valid graph file: not a graph file");
  EXPECT_FALSE(grapher::ProjectDoc::Open(projectPath, projectShell));
  ASSERT_FALSE(projectShell.shown.empty());
  EXPECT_EQ(projectShell.shown.back(), "Failed to open document.\r\n" + projectPath + "\r\nNot a project file");
  const auto rise = memory.Rise();
  // The rise may be missing, so it is tested before it is dereferenced.
  ASSERT_TRUE(rise) << "the kernel gives no memory figures here";
  // The bound is 67,108,864 bytes against 1,048,576,000 in each file, under a fifteenth, so
  // loading either file whole would break it.
  EXPECT_LT(*rise, std::uint64_t(64) << 20);
}

// A graph or project whose reads fail (a failing disk) is no file cut short: the refusal gives
// the system's reason.
TEST_F(GraphLinkTest, FilesWhoseReadsFailAreNamedWithTheReason) {
  const std::string graphPath = (folder / "failing.gph").string();
  const std::string projectPath = (folder / "failing.gpw").string();
  // On Linux /proc/self/mem can be opened, but a read at offset 0 fails with an input/output error
  // because nothing is mapped at address zero. That gives a failing read without a bad disk.
  for (const std::string& path : {graphPath, projectPath}) std::filesystem::create_symlink("/proc/self/mem", path);
  GraphDoc graph{graph::StubShell()};
  std::string error;
  EXPECT_FALSE(graph.OnOpenDocument(graphPath, error));
  EXPECT_EQ(error, "Cannot read the file " + graphPath + ": Input/output error");
  EXPECT_FALSE(grapher::ProjectDoc::Open(projectPath, projectShell));
  ASSERT_FALSE(projectShell.shown.empty());
  EXPECT_EQ(projectShell.shown.back(), "Failed to open document.\r\n" + projectPath + "\r\nInput/output error");
}

TEST_F(GraphLinkTest, ForwardedCommandsFollowTheProjectsRules) {
  auto project = OpenProject();
  GraphDoc graph{graph::StubShell()};
  EXPECT_FALSE(graph.IsProjectCommandEnabled(32774));
  graph.SetProjectDoc(project.get());
  // The shell's list decides for the linked project: 32774 is on it and 32773 is not.
  StubShell().enabledProjectCommands = {32774};
  EXPECT_TRUE(graph.IsProjectCommandEnabled(32774));
  EXPECT_FALSE(graph.IsProjectCommandEnabled(32773));
  EXPECT_TRUE(graph.IsProjectCommandEnabled(32817));  // enabled by the graph itself
  EXPECT_TRUE(graph.ForwardProjectCommand(32774));
  EXPECT_FALSE(graph.ForwardProjectCommand(32773));
  // The refused 32773 leaves no trace: one command was executed, not two.
  EXPECT_EQ(StubShell().executedProjectCommands, std::vector<int>{32774});

  // A rename to the same path leaves the graph unmodified.
  graph.OnProjectRenamed(project->GetPathName());
  EXPECT_FALSE(graph.IsModified());
  graph.OnCloseDocument();
}

TEST_F(GraphLinkTest, ObjectsResolveToTheOpenProjectsVariables) {
  auto project = OpenProject();
  GraphDoc graph{graph::StubShell()};
  graph.SetProjectDoc(project.get());
  grapher::CVarCollection* species = nullptr;
  ASSERT_TRUE(project->GetCollection(1, species));
  int speciesId = 0, scoresId = 0;
  std::string name;
  ASSERT_TRUE(species->GetVariableAt(0, speciesId, name));
  ASSERT_TRUE(project->GetSolution().GetVariableAt(0, scoresId, name));
  // The item numbers 11, 12 and 13 are made up; the map needs no drawn objects behind them.
  graph.IdsMap().Add(speciesId, 11);
  graph.IdsMap().Add(scoresId, 12);
  graph.IdsMap().AddSample(4, 13);

  int code = 0;
  const grapher::VarBase* variable = nullptr;
  const std::vector<bool>* mask = nullptr;
  std::string kind;
  // Resolving takes two steps: from the item to its code in the map, then from the code to a
  // variable of the project.
  ASSERT_TRUE(graph.IdsMap().FindItemCode(11, code));
  ASSERT_TRUE(CIdsMap::ResolveVariable(code, graph.GetProjectDoc(), variable, mask, kind));
  EXPECT_EQ(variable, species->GetVariable(speciesId));
  // Addresses are compared, so the mask must be the project's own and not a copy.
  EXPECT_EQ(mask, &project->GetSampleMask(0));
  EXPECT_EQ(kind, "species");
  ASSERT_TRUE(graph.IdsMap().FindItemCode(12, code));
  ASSERT_TRUE(CIdsMap::ResolveVariable(code, graph.GetProjectDoc(), variable, mask, kind));
  // The call for item 11 left the pointer on the species mask, so null here shows that resolving
  // resets it.
  EXPECT_EQ(mask, nullptr);
  EXPECT_EQ(kind, "variable");
  ASSERT_TRUE(graph.IdsMap().FindItemCode(13, code));
  // A sample has a code in the map but is not a variable, so the first step succeeds and the
  // second fails.
  EXPECT_FALSE(CIdsMap::ResolveVariable(code, graph.GetProjectDoc(), variable, mask, kind));

  graph.OnCloseDocument();
  // Closing keeps the map's entries, yet the code that gave a species above no longer resolves.
  ASSERT_TRUE(graph.IdsMap().FindItemCode(11, code));
  EXPECT_FALSE(CIdsMap::ResolveVariable(code, graph.GetProjectDoc(), variable, mask, kind));
}

}  // namespace
}  // namespace graph
