#include "project/lists/IndexList.h"

#include <algorithm>

#include "project/archive/Archive.h"

namespace grapher {

bool CIndexList::Add(int index) {
  items_.push_back(index);
  return true;
}

bool CIndexList::Contains(int index) const { return std::find(items_.begin(), items_.end(), index) != items_.end(); }

bool CIndexList::Find(int index, int& position) const {
  const auto it = std::find(items_.begin(), items_.end(), index);
  if (it == items_.end()) return false;
  position = static_cast<int>(it - items_.begin());
  return true;
}

bool CIndexList::RemoveAt(int position) {
  items_.erase(items_.begin() + position);
  return true;
}

bool CIndexList::MakeZeroBased() {
  for (int& item : items_)
    if (--item < 0) return false;
  return true;
}

bool CIndexList::Complement(int n) {
  if (GetCount() > n) return false;
  std::vector<int> rest;
  for (int i = 0; i < n; ++i)
    if (!Contains(i)) rest.push_back(i);
  items_ = std::move(rest);
  return true;
}

void CIndexList::Serialize(Archive& archive) {
  archive.IoList(items_);
}

}  // namespace grapher
