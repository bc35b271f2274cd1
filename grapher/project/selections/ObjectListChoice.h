#pragma once
// The "Select Objects" lists: the items of a list's type split into the pool and the selection,
// each entry "[index] label", both sorted by their texts, moved between the two by position.
#include <string>
#include <vector>

namespace grapher {

class ObjectsList;
class SelectionProject;

struct ObjectEntry {
  std::string text;
  int item = 0;
};

// The item numbers and labels of the list's two variables; the labels as long as the numbers.
bool ReadListItems(const SelectionProject& project, const ObjectsList& list, std::vector<int>& items,
                   std::vector<std::string>& labels);

class ObjectListChoice {
 public:
  ObjectListChoice(const std::vector<int>& items, const std::vector<std::string>& labels, const ObjectsList& list);

  const std::vector<ObjectEntry>& Pool() const { return pool_; }
  const std::vector<ObjectEntry>& Selection() const { return selection_; }
  // Moves the entries at the given positions (any order) into the other list, which stays
  // sorted by its entries' texts.
  void Select(std::vector<int> poolPositions);
  void Deselect(std::vector<int> selectionPositions);
  // The item numbers of the selection in its order.
  std::vector<int> Members() const;

 private:
  static void Move(std::vector<ObjectEntry>& from, std::vector<ObjectEntry>& to, std::vector<int> positions);

  std::vector<ObjectEntry> pool_;
  std::vector<ObjectEntry> selection_;
};

}  // namespace grapher
