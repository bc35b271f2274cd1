/*
 * Splits a list's items into a pool and a selection and moves entries between them. ReadListItems
 * fetches the numbers and labels, the constructor places each item on one side according to the
 * list's members, and Select and Deselect share Move with the sides exchanged. Both sides must
 * stay sorted by text, because Move merges into an already sorted list. The ObjectsList is only
 * read here; the edited result is taken from Members.
 */
#include "project/selections/ObjectListChoice.h"

#include <algorithm>

#include "project/selections/ManualClassification.h"
#include "project/selections/ObjectsList.h"
#include "project/selections/SelectionProject.h"
#include "project/variables/VarCollection.h"

namespace grapher {

bool ReadListItems(const SelectionProject& project, const ObjectsList& list, std::vector<int>& items,
                   std::vector<std::string>& labels) {
  const CVarCollection& solution = project.GetSolution();
  std::vector<TaggedLabel> texts;
  items.clear();
  labels.clear();
  // Without index values there is nothing to list, whereas missing labels are tolerated and become
  // empty strings below.
  if (!solution.GetIndexValues(list.GetIndexVarId(), items)) return false;
  solution.GetLabels(list.GetLabelsVarId(), texts);
  for (std::size_t i = 0; i < items.size(); ++i) labels.push_back(i < texts.size() ? texts[i].GetText() : std::string());
  return true;
}

ObjectListChoice::ObjectListChoice(const std::vector<int>& items, const std::vector<std::string>& labels,
                                     const ObjectsList& list) {
  const int count = static_cast<int>(items.size());
  // A sorted copy of the members, so that thousands of items are placed without a scan each.
  std::vector<int> members = list.GetMembers();
  std::sort(members.begin(), members.end());
  pool_.reserve(items.size());
  selection_.reserve(items.size());
  // The loop runs over the project's items, so a member number that is not among them gets no
  // entry and will not come back from Members.
  for (std::size_t i = 0; i < items.size(); ++i) {
    ObjectEntry entry{IndexThenLabel(i < labels.size() ? labels[i] : std::string(), items[i], count), items[i]};
    (std::binary_search(members.begin(), members.end(), items[i]) ? selection_ : pool_).push_back(std::move(entry));
  }
  auto byText = [](const ObjectEntry& a, const ObjectEntry& b) { return a.text < b.text; };
  std::stable_sort(pool_.begin(), pool_.end(), byText);
  std::stable_sort(selection_.begin(), selection_.end(), byText);
}

void ObjectListChoice::Move(std::vector<ObjectEntry>& from, std::vector<ObjectEntry>& to,
                             std::vector<int> positions) {
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  // Flagging by position lets one pass split the list. Positions outside the list are ignored.
  std::vector<bool> moving(from.size(), false);
  for (int p : positions)
    if (p >= 0 && p < static_cast<int>(from.size())) moving[static_cast<std::size_t>(p)] = true;
  std::vector<ObjectEntry> kept;
  kept.reserve(from.size());
  // Marks where the old, sorted entries of `to` end and the arrivals begin.
  const auto firstMoved = static_cast<std::ptrdiff_t>(to.size());
  // The entries left behind keep their relative order, so `kept` needs no sorting. It must replace
  // `from`, whose strings have been moved out.
  for (std::size_t i = 0; i < from.size(); ++i) (moving[i] ? to : kept).push_back(std::move(from[i]));
  from = std::move(kept);
  // Both lists stay in the order they were filled in (item order), as the sorted list boxes show them.
  auto byText = [](const ObjectEntry& a, const ObjectEntry& b) { return a.text < b.text; };
  std::sort(to.begin() + firstMoved, to.end(), byText);
  // The merge needs both parts sorted by this same comparison. Moving item 5 into a list of 2 and
  // 9 sorts the tail holding 5, then merges to 2, 5, 9.
  std::inplace_merge(to.begin(), to.begin() + firstMoved, to.end(), byText);
}

void ObjectListChoice::Select(std::vector<int> poolPositions) { Move(pool_, selection_, std::move(poolPositions)); }

void ObjectListChoice::Deselect(std::vector<int> selectionPositions) {
  Move(selection_, pool_, std::move(selectionPositions));
}

// The order is that of the entry texts, which follows the item numbers as long as they fit the
// padded width.
std::vector<int> ObjectListChoice::Members() const {
  std::vector<int> members;
  members.reserve(selection_.size());
  for (const ObjectEntry& e : selection_) members.push_back(e.item);
  return members;
}

}  // namespace grapher
