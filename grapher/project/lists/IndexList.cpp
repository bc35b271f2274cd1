/*
 * Keeps item numbers in the order they were added, duplicates included, and searches them from the
 * front. The parser's numbers start at 1, so MakeZeroBased has to run once before Complement,
 * which counts from 0.
 */
#include "project/lists/IndexList.h"

#include <algorithm>

#include "project/archive/Archive.h"

namespace grapher {

bool IndexList::Add(int index) {
  items_.push_back(index);
  return true;
}

bool IndexList::Contains(int index) const { return std::find(items_.begin(), items_.end(), index) != items_.end(); }

bool IndexList::Find(int index, int& position) const {
  const auto it = std::find(items_.begin(), items_.end(), index);
  if (it == items_.end()) return false;
  position = static_cast<int>(it - items_.begin());
  return true;
}

// The position must lie in 0 to count - 1; it is not checked here.
bool IndexList::RemoveAt(int position) {
  items_.erase(items_.begin() + position);
  return true;
}

bool IndexList::MakeZeroBased() {
  for (int& item : items_)
    if (--item < 0) return false;
  return true;
}

bool IndexList::Complement(int n) {
  // Duplicates count too. With n = 5, the list 3, 1 becomes 0, 2, 4.
  if (GetCount() > n) return false;
  std::vector<int> rest;
  for (int i = 0; i < n; ++i)
    if (!Contains(i)) rest.push_back(i);
  items_ = std::move(rest);
  return true;
}

void IndexList::Serialize(Archive& archive) {
  archive.IoList(items_);
}

}  // namespace grapher
