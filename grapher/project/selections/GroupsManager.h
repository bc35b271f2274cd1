#pragma once
// The Groups Manager of one kind of items: which operations the selection allows, new groups by
// selection, rule, overlap, union or complement, their modification, renaming, deletion and the
// clipboard text form. Every change acts on the project at once and marks it modified.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "project/selections/GroupList.h"
#include "project/selections/TextClipboard.h"
#include "project/UserMessages.h"

namespace grapher {

class SelectionDialogs;
class SelectionProject;

class GroupsManager {
 public:
  enum Operation { kBySelection, kByRule, kOverlap, kUnion, kComplement, kModifyByRule, kModifyManually, kDelete,
                   kRename, kCopy, kPaste };

  GroupsManager(GroupList& groups, const SelectionProject& project, int itemType, SelectionDialogs& dialogs,
                 UserMessages& messages, std::function<void()> markModified);

  static bool IsEnabled(Operation operation, int selectedCount);
  std::string Caption() const;
  // The groups' names sorted as the list shows them, each with its position in the project's list.
  std::vector<std::pair<std::string, int>> Entries();
  // The member count of the one selected group, else a blank.
  std::string MemberCountText(const std::vector<int>& selected);
  std::string NewGroupName();

  // Each returns the position of the new group, or -1 when none was made. `selected` holds
  // positions in the list's order.
  int Create(Operation operation, const std::vector<int>& selected);
  bool ModifyByRule(int position);
  bool ModifyManually(int position);
  bool Rename(int position);
  bool Delete(std::vector<int> positions);
  bool Copy(int position, TextClipboard& clipboard);
  int Paste(TextClipboard& clipboard);

 private:
  int Add(std::unique_ptr<ObjectsGroup> group);

  GroupList& groups_;
  const SelectionProject& project_;
  int itemType_;
  SelectionDialogs& dialogs_;
  UserMessages& messages_;
  std::function<void()> markModified_;
};

}  // namespace grapher
