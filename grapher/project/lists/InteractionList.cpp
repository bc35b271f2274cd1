/*
 * Keeps pairs of variable numbers in the order they were added, and converts, searches and
 * archives them as units. A pair is ordered, so Find does not take (2, 1) for (1, 2).
 */
#include "project/lists/InteractionList.h"

#include <algorithm>

#include "project/archive/Archive.h"

namespace grapher {

bool InteractionList::Add(Pair pair) {
  pairs_.push_back(pair);
  return true;
}

bool InteractionList::RemoveAt(int position) {
  // The position must be that of an existing pair; it is not checked here.
  pairs_.erase(pairs_.begin() + position);
  return true;
}

bool InteractionList::Find(Pair pair, int& position) const {
  const auto it = std::find(pairs_.begin(), pairs_.end(), pair);
  if (it == pairs_.end()) return false;
  position = static_cast<int>(it - pairs_.begin());
  return true;
}

bool InteractionList::MakeZeroBased() {
  for (Pair& pair : pairs_) {
    --pair.first;
    --pair.second;
    // Tested after both values are lowered, so the failing pair is already changed, as are those
    // before it.
    if (pair.first < 0 || pair.second < 0) return false;
  }
  return true;
}

void InteractionList::Serialize(Archive& archive) {
  std::int32_t n = GetCount();
  // A pair is stored as two 32-bit numbers, hence 8 bytes for each.
  archive.IoCount(n, 8);
  if (archive.IsStoring()) {
    for (const Pair& pair : pairs_) {
      archive.Write<std::int32_t>(pair.first);
      archive.Write<std::int32_t>(pair.second);
    }
    return;
  }
  std::vector<Pair> pairs(n);
  for (Pair& pair : pairs) {
    pair.first = archive.Read<std::int32_t>();
    pair.second = archive.Read<std::int32_t>();
  }
  pairs_ = std::move(pairs);
}

}  // namespace grapher
