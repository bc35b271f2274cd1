/*
 * Follows the selections of a project through saving and reopening. Groups, classes, series,
 * suppressed items and inclusion rules are made through the same dialog classes and project data
 * the program uses, saved to one project file and read into a second document. The first document
 * stays open, so its values serve as the expected ones.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "project/archive/Archive.h"
#include "project/document/ProjectDoc.h"
#include "project/selections/ClassifyFromData.h"
#include "project/selections/GroupList.h"
#include "project/selections/GroupsManager.h"
#include "project/selections/SelectionDialogs.h"
#include "project/settings/ProjectSettingsSheet.h"
#include "project/testing/EngineRuns.h"
#include "project/testing/ExampleSelections.h"
#include "project/testing/ScriptedProjectShell.h"
#include "project/tests/RecordingMessages.h"

using namespace grapher;
namespace fs = std::filesystem;

namespace {

// Settings are compared by their stored bytes, which covers every value that reaches the archive.
// The parameter is a copy, so serializing works on that and not on the project's settings.
std::vector<std::uint8_t> Stored(CProjectSettings settings) {
  Archive archive;
  settings.Serialize(archive);
  return archive.Bytes();
}

}  // namespace

TEST(SelectionsSaved, GroupsClassificationsSeriesRulesAndSuppressedItemsSurviveReopening) {
  ScriptedProjectShell shell;
  // The project is saved into this folder later, so the test works on a copy of the example run.
  const fs::path folder = testfiles::CopyOfExampleRun({.analysis = testfiles::Analysis::Cca});
  ProjectDoc project(shell);
  ASSERT_TRUE(project.CreateFromConFile((folder / "run.con").string()));

  // A sample group by a rule on the first axis's fit.
  FitRuleDialogs dialogs;
  RecordingMessages messages;
  GroupListOf<SamplesGroup> groups(project.GetSampleGroups(), project.ChosenGroup(1));
  // The manager reports changes through the callback, which marks the project as modified.
  GroupsManager manager(groups, project, 1, dialogs, messages, [&project] { project.SetModified(); });
  ASSERT_TRUE(project.GetSampleGroups().empty());
  ASSERT_EQ(manager.Create(GroupsManager::kByRule, {}), 0);
  const SamplesGroup& group = *project.GetSampleGroups()[0];
  EXPECT_EQ(group.GetName(), "Group of samples 1");
  EXPECT_EQ(group.GetDefinition(), 5);
  EXPECT_GT(group.GetCount(), 0);

  // Samples classified by moisture into four intervals of the same length.
  ClassifyFromDataDlg fromData(project, 1, &project.GetImportedCollection(), &project.GetImportedPairs());
  // The node is looked up by its heading, so the test does not depend on the order of the data
  // sources.
  int env = -1;
  for (std::size_t n = 0; n < fromData.Nodes().size(); ++n)
    if (fromData.Nodes()[n].heading == "Environmental data") env = static_cast<int>(n);
  ASSERT_GE(env, 0);
  std::string message;
  ASSERT_TRUE(fromData.Choose({{env, 0}}, message));
  fromData.SetStrategy(ClassifyFromDataDlg::kSameLength);
  auto classes = std::make_unique<CClassInfo>();
  // The first callback answers the question for the number of intervals with 4, and the second
  // accepts the proposed limits unchanged.
  ASSERT_TRUE(fromData.Create(
      *classes,
      [](int& intervals, int, int) {
        intervals = 4;
        return true;
      },
      [](std::vector<float>&) { return true; }, messages));
  EXPECT_EQ(classes->GetClassCount(), 4);
  CProjectInfo& info = project.GetInfo();
  info.classifications[1].push_back(std::move(classes));
  info.currentClassification[1] = 0;

  // A series, suppressed species and the inclusion rules with the group chosen.
  info.seriesCollections[1].push_back(std::make_unique<CSeriesCollection>());
  info.seriesCollections[1].back()->AddSeries({"Transect", {1, 3, 5}});
  info.suppressed[0].SetMembers({2, 4});
  ProjectSettingsSheet sheet(info.settings, project, project.GetConInfo().analysisType, {},
                              {{project.GetSampleGroups()[0].get()}, &project.ChosenGroup(1)});
  sheet.OnPageShown(ProjectSettingsSheet::kInclusionRules);
  sheet.rules.species.fitFrom = 10;
  sheet.rules2.envCorE = {-0.3f, 0.3f};
  // Position 1 in the list is the first group, stored as index 0 in the project, which is what the
  // reopened document must return.
  sheet.sampleGroups.selected = 1;
  // The flag is cleared because earlier steps may have set it; after this, it can be set only if
  // the sheet reports a change.
  project.SetModified(false);
  if (sheet.StoreNewValues()) project.SetModified();
  EXPECT_TRUE(project.IsModified());

  const fs::path path = folder / "selections.gpw";
  ASSERT_TRUE(project.Save(path.string()));
  auto reopened = ProjectDoc::Open(path.string(), shell);
  ASSERT_TRUE(reopened);
  const SamplesGroup& back = *reopened->GetSampleGroups().at(0);
  EXPECT_EQ(back.GetMembers(), group.GetMembers());
  EXPECT_EQ(back.GetDefinition(), 5);
  EXPECT_EQ(back.GetRangeFrom(), group.GetRangeFrom());
  EXPECT_EQ(reopened->ChosenGroup(1), 0);
  CProjectInfo& again = reopened->GetInfo();
  ASSERT_EQ(again.classifications[1].size(), 1u);
  EXPECT_EQ(again.classifications[1][0]->GetClasses(), info.classifications[1][0]->GetClasses());
  EXPECT_EQ(again.classifications[1][0]->GetClassNames(), info.classifications[1][0]->GetClassNames());
  EXPECT_EQ(again.currentClassification[1], 0);
  ASSERT_EQ(again.seriesCollections[1].size(), 1u);
  EXPECT_EQ(again.seriesCollections[1][0]->GetSeries(0).items, (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(again.suppressed[0].GetMembers(), (std::vector<int>{2, 4}));
  EXPECT_EQ(Stored(again.settings), Stored(info.settings));
  // The sheet takes percentages and the settings keep fractions: the 10 typed for the species
  // becomes 0.1.
  EXPECT_EQ(again.settings.speciesFit[0], 0.1f);
}
