/*
 * Sets up the example project by driving the import, classification and group code directly, with
 * answers given in code instead of by a user. AddExampleSelections first classifies the species
 * from the traits file, then creates and chooses a sample group, and last changes the fit settings
 * and the suppressed species. Each step that can fail ends the work through Failed.
 */
#include "project/testing/ExampleSelections.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "project/commands/ImportClipboardDlg.h"
#include "project/document/ProjectDoc.h"
#include "project/selections/ClassifyFromData.h"
#include "project/selections/GroupList.h"
#include "project/selections/GroupRuleChoice.h"
#include "project/selections/GroupsManager.h"
#include "project/selections/SelectionDialogs.h"

bool FitRuleDialogs::DefineGroupByRule(grapher::ObjectsGroup& group, const grapher::SelectionProject& project) {
  grapher::GroupRuleChoice choice(group, project);
  choice.SelectRule(5);
  // Only the lower bound is changed; the upper one is passed back as the choice already holds it.
  choice.SetInterval("0.2", choice.ToText());
  std::string message;
  return choice.Store(message);
}

namespace {

// Returns false in every case, so that a caller can report and leave in one statement.
bool Failed(const char* step) {
  std::fprintf(stderr, "Example selections: %s failed\n", step);
  return false;
}

bool ClassifySpeciesByHeight(grapher::ProjectDoc& project, const std::string& traitsFile,
                             grapher::UserMessages& messages) {
  std::ifstream in(traitsFile, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  int columns = 0, lines = 0;
  // A file that could not be opened leaves the stream failed, so testing it after the read is
  // enough. The check also fills in the column and line counts that ParseText needs.
  if (!in || !grapher::CheckClipboardTable(text.str(), columns, lines, messages)) return Failed("reading the traits");
  grapher::ImportClipboardDlg import(project);
  if (!import.ParseText(columns, lines, text.str())) return Failed("parsing the traits");
  import.SetIndexColumn(true);
  import.SetItemType(0);
  if (!import.OnImport()) return Failed("importing the traits");

  grapher::ClassifyFromDataDlg fromData(project, 0, &project.GetImportedCollection(), &project.GetImportedPairs());
  const auto& nodes = fromData.Nodes();
  std::string message;
  // The imported variables are expected as the last node, and the pair picks its first entry: with
  // three nodes it is {2, 0}.
  if (nodes.empty() || nodes.back().heading != "Imported variables" ||
      !fromData.Choose({{static_cast<int>(nodes.size()) - 1, 0}}, message))
    return Failed("choosing the height");
  fromData.SetStrategy(grapher::ClassifyFromDataDlg::kSameLength);
  auto classes = std::make_unique<grapher::CClassInfo>();
  // The assignment yields 4, so the comparison is true and the callback accepts the count it has
  // just set.
  const auto fourIntervals = [](int& intervals, int, int) { return (intervals = 4) > 0; };
  if (!fromData.Create(*classes, fourIntervals, [](std::vector<float>&) { return true; }, messages))
    return Failed("classifying the species");
  classes->SetName("Height");
  grapher::CProjectInfo& info = project.GetInfo();
  info.classifications[0].push_back(std::move(classes));
  // The new classification is the last one, so the first ever added gets index 0.
  info.currentClassification[0] = static_cast<int>(info.classifications[0].size()) - 1;
  return true;
}

}  // namespace

// A failure at the group leaves the classification already added to the project.
bool AddExampleSelections(grapher::ProjectDoc& project, const std::string& traitsFile, grapher::UserMessages& messages) {
  if (!ClassifySpeciesByHeight(project, traitsFile, messages)) return false;
  FitRuleDialogs dialogs;
  grapher::GroupListOf<grapher::SamplesGroup> groups(project.GetSampleGroups(), project.ChosenGroup(1));
  grapher::GroupsManager manager(groups, project, 1, dialogs, messages, [&project] { project.SetModified(); });
  const int group = manager.Create(grapher::GroupsManager::kByRule, {});
  if (group < 0) return Failed("the sample group");
  project.ChooseGroup(1, group);
  grapher::CProjectInfo& info = project.GetInfo();
  info.settings.speciesFit = {0.05f, 1.0f};
  info.suppressed[0].SetMembers({5});
  return true;
}
