/*
 * Turns the commands of a groups dialog into changes of one GroupList. Create and Paste both take
 * a loose group from MakeGroup, let it fill itself and pass it to Add, so a cancelled or failed
 * group never enters the list. The modify, rename and delete commands instead work in place, by
 * position in the project's list. Entries sorts names for display but carries those positions
 * along, and they are what the other methods expect. A change that succeeds ends with
 * markModified_, while a refused question or dialog returns before it.
 */
#include "project/selections/GroupsManager.h"

#include <algorithm>

#include "project/numeric/FormatText.h"
#include "project/ProjectLog.h"
#include "project/selections/SelectionProject.h"
#include "project/selections/SelectionDialogs.h"

namespace grapher {

// The list, project, dialogs and messages are held by reference and must outlive the manager. The
// callback is invoked without a test, so it must hold a callable function.
GroupsManager::GroupsManager(GroupList& groups, const SelectionProject& project, int itemType,
                               SelectionDialogs& dialogs, UserMessages& messages, std::function<void()> markModified)
    : groups_(groups), project_(project), itemType_(itemType), dialogs_(dialogs), messages_(messages),
      markModified_(std::move(markModified)) {}

// Create relies on these counts before it indexes `selected`: overlap and union need exactly two
// positions, complement exactly one. Selection, rule and paste need no existing group and reach
// the default.
bool GroupsManager::IsEnabled(Operation operation, int selectedCount) {
  switch (operation) {
    case kOverlap:
    case kUnion: return selectedCount == 2;
    case kComplement:
    case kModifyByRule:
    case kModifyManually:
    case kRename:
    case kCopy: return selectedCount == 1;
    case kDelete: return selectedCount >= 1;
    default: return true;
  }
}

std::string GroupsManager::Caption() const {
  return itemType_ == 1 ? "Sample Groups Manager" : "Species Groups Manager";
}

std::vector<std::pair<std::string, int>> GroupsManager::Entries() {
  std::vector<std::pair<std::string, int>> entries;
  for (int i = 0; i < groups_.Count(); ++i) entries.emplace_back(groups_.At(i).GetName(), i);
  // The stable sort keeps groups of equal name in list order, so the display doesn't shuffle them.
  // The comparison is by character code, not by language rules.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return entries;
}

std::string GroupsManager::MemberCountText(const std::vector<int>& selected) {
  if (selected.size() != 1) return " ";
  return Format("%i", groups_.At(selected.front()).GetCount());
}

std::string GroupsManager::NewGroupName() {
  // The temporary group serves only to supply the item word and is dropped on return. The number
  // follows the count, so a list of three groups proposes 4.
  const auto group = groups_.MakeGroup();
  return Format("Group of %s %i", group->GetItemWord().c_str(), groups_.Count() + 1);
}

// A wrong selection count, a failed Init and a cancelled dialog all end in -1 with the list
// untouched. Operations that act on an existing group fall to the default and also give -1.
int GroupsManager::Create(Operation operation, const std::vector<int>& selected) {
  if (!IsEnabled(operation, static_cast<int>(selected.size()))) return -1;
  auto group = groups_.MakeGroup();
  if (!group->Init(project_, itemType_, NewGroupName())) return -1;
  bool made = false;
  switch (operation) {
    case kBySelection: made = group->SelectMembers(project_, dialogs_); break;
    case kByRule: made = group->DefineByRule(project_, dialogs_); break;
    case kOverlap:
    case kUnion:
      // Combine takes 1 for the overlap and treats another mode as the union.
      made = group->Combine(groups_.At(selected[0]), groups_.At(selected[1]), operation == kOverlap ? 1 : 2);
      break;
    case kComplement: made = group->SetComplement(project_, groups_.At(selected[0])); break;
    default: break;
  }
  return made ? Add(std::move(group)) : -1;
}

// The returned position depends on Append putting the new group last.
int GroupsManager::Add(std::unique_ptr<ObjectsGroup> group) {
  groups_.Append(std::move(group));
  markModified_();
  return groups_.Count() - 1;
}

bool GroupsManager::ModifyByRule(int position) {
  ObjectsGroup& group = groups_.At(position);
  // Only a kChosen group is asked about, since its member list is about to be replaced; a group
  // that already has a rule goes straight to the dialog.
  if (group.GetDefinition() == ObjectsGroup::kChosen &&
      !messages_.AskYesNo("This command will first clear the contents\r\nof the selected group! Continue?", 594))
    return false;
  if (!group.DefineByRule(project_, dialogs_)) return false;
  markModified_();
  return true;
}

bool GroupsManager::ModifyManually(int position) {
  ObjectsGroup& group = groups_.At(position);
  // The opposite case of ModifyByRule: the question appears when a rule would be lost, not for
  // chosen members.
  if (group.GetDefinition() >= ObjectsGroup::kFirstRule &&
      !messages_.AskYesNo("This command will remove the rule\r\ncurrently assigned to group! Continue?", 593))
    return false;
  if (!group.SelectMembers(project_, dialogs_)) return false;
  markModified_();
  return true;
}

bool GroupsManager::Rename(int position) {
  if (!groups_.At(position).Rename(dialogs_)) return false;
  markModified_();
  return true;
}

bool GroupsManager::Delete(std::vector<int> positions) {
  if (positions.empty() ||
      !messages_.AskYesNo("Selected group will be deleted immediately!\r\nDo you want to continue?", 592))
    return false;
  // The steps below need ascending, distinct positions: the binary searches require the order, and
  // a repeated position would erase a second, unselected group.
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  // A reference into the list, so the assignments below change the stored choice itself. A value
  // of -1 means that diagrams are not limited to a group.
  int& chosen = groups_.ChosenPosition();
  const bool chosenDeleted = std::binary_search(positions.begin(), positions.end(), chosen);
  // The name has to be read before the erasing, because the log message needs it afterwards.
  const std::string chosenName = chosenDeleted ? groups_.At(chosen).GetName() : std::string();
  // Erasing from the highest position down keeps the remaining, lower positions valid.
  for (auto it = positions.rbegin(); it != positions.rend(); ++it) groups_.Erase(*it);
  // The diagrams stay limited to the group chosen for them while other groups go; only its own
  // deletion lifts the limit, and the log says so.
  if (chosenDeleted) {
    chosen = -1;
    AddToProjectLog(project_.ProjectLog(),
                    "The group \"" + chosenName + "\" that diagrams were limited to was deleted: diagrams now show all " +
                        (itemType_ == 1 ? "samples" : "species") + "\r\n",
                    kLogSkipped, true);
  } else if (chosen >= 0) {
    // The choice moves down by the number of deleted positions before it. With 5 chosen and 1, 3
    // and 7 deleted, two lie below, so it becomes 3.
    chosen -= static_cast<int>(std::lower_bound(positions.begin(), positions.end(), chosen) - positions.begin());
  }
  markModified_();
  return true;
}

bool GroupsManager::Copy(int position, TextClipboard& clipboard) {
  std::string text;
  // ExportText refuses a group that is still undefined. Copying changes nothing in the project, so
  // it isn't marked modified.
  if (!groups_.At(position).ExportText(text) || text.empty()) {
    messages_.Show("Cannot create group description needed for export!", UserMessages::Icon::Exclamation, 597);
    return false;
  }
  if (!clipboard.PutText(text)) {
    messages_.Show("Cannot copy the group definition onto Clipboard!", UserMessages::Icon::Exclamation, 596);
    return false;
  }
  messages_.Show("The group definition was placed onto Clipboard", UserMessages::Icon::Information, 595);
  return true;
}

int GroupsManager::Paste(TextClipboard& clipboard) {
  std::string text;
  if (clipboard.GetText(text) && text.size() > 5) {
    auto group = groups_.MakeGroup();
    // The "_" is a placeholder that ImportText replaces with the name in the text. ImportText logs
    // the specific reason for a failure, while the user gets the one general message below.
    if (group->Init(project_, itemType_, "_") && group->ImportText(project_, text)) return Add(std::move(group));
  }
  messages_.Show("No valid group definition is available on Clipboard!", UserMessages::Icon::Exclamation, 598);
  return -1;
}

}  // namespace grapher
