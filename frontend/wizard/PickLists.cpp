/*
 * Moves items between a pool list and a chosen list. Each move works out the full set of chosen
 * items and then rebuilds both lists from the candidates, so both keep candidate order however
 * items were picked.
 */
#include "wizard/PickLists.h"

namespace gradwin::wizard {
namespace {

// The first selected row; -1 when none is.
int firstSelected(const Control& list) {
  for (std::size_t i = 0; i < list.items.size(); ++i)
    if (list.items[i].selected) return static_cast<int>(i);
  return -1;
}

// The selection stays where the user was working: row p, or the last row when p is past it.
void reselect(Control& list, int p) {
  if (list.items.empty()) return;
  for (ListItem& item : list.items) item.selected = false;
  // With p = 4 and three rows left, the last row, 2, is selected.
  const std::size_t row = static_cast<std::size_t>(p) < list.items.size() ? static_cast<std::size_t>(p) : list.items.size() - 1;
  list.items[row].selected = true;
}

}  // namespace

std::vector<int> itemData(const Control& list) {
  std::vector<int> data;
  for (const ListItem& item : list.items) data.push_back(item.data);
  return data;
}

// An item in target is listed as chosen even if excluded; exclusion only keeps items out of the
// pool.
void PickLists::rebuild(const std::set<int>& target) {
  pool.items.clear();
  chosen.items.clear();
  for (int item : candidates) {
    if (target.count(item)) chosen.items.push_back({item, label(item)});
    else if (!excluded(item)) pool.items.push_back({item, label(item)});
  }
}

bool PickLists::add() {
  // The row must be found before rebuild, which clears the selection along with the lists.
  const int p = firstSelected(pool);
  if (p < 0) return false;
  std::set<int> target;
  for (const ListItem& item : pool.items)
    if (item.selected) target.insert(item.data);
  for (const ListItem& item : chosen.items) target.insert(item.data);
  rebuild(target);
  reselect(pool, p);
  return true;
}

bool PickLists::remove() {
  const int p = firstSelected(chosen);
  if (p < 0) return false;
  std::set<int> target;
  // What stays unselected remains chosen; the rest falls back to the pool.
  for (const ListItem& item : chosen.items)
    if (!item.selected) target.insert(item.data);
  rebuild(target);
  reselect(chosen, p);
  return true;
}

}  // namespace gradwin::wizard
