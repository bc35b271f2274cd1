#pragma once
// The two-list pickers' shared moves: a pool on the left, the chosen items on the right, both
// rebuilt in the candidates' order after every move.
#include <functional>
#include <set>
#include <vector>

#include "wizard/WizardPage.h"

namespace gradwin::wizard {

struct PickLists {
  Control& pool;
  Control& chosen;
  // The items that may appear, in the order the lists show them.
  std::vector<int> candidates;
  std::function<std::string(int)> label;
  // Items that may not go into the pool (they stay out of both lists unless chosen).
  std::function<bool(int)> excluded = [](int) { return false; };

  // Refills both lists: the items of `target` to the right, every other candidate to the left.
  void rebuild(const std::set<int>& target);
  // ">>" and "<<": false (nothing moved) when nothing is selected in the list moved from.
  bool add();
  bool remove();
};

std::vector<int> itemData(const Control& list);

}  // namespace gradwin::wizard
