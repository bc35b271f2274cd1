/*
 * Keeps (index, weight) pairs and moves those whose weight takes the item out of normal use into
 * plain index lists. Both extractions share one loop and differ only in the effect they look for.
 * Indices are handed over as they stand, so the receiving list must count from the same base, 0 or
 * 1.
 */
#include "project/lists/WeightList.h"

#include <algorithm>

#include "dialogue/ConDialogue.h"
#include "project/archive/Archive.h"

namespace grapher {

namespace answers = engine::answers;

bool WeightList::Add(Pair pair) {
  pairs_.push_back(pair);
  return true;
}

bool WeightList::Find(int index, int& position) const {
  const auto it = std::find_if(pairs_.begin(), pairs_.end(), [index](const Pair& p) { return p.first == index; });
  if (it == pairs_.end()) return false;
  position = static_cast<int>(it - pairs_.begin());
  return true;
}

bool WeightList::RemoveAt(int position) {
  pairs_.erase(pairs_.begin() + position);
  return true;
}

bool WeightList::MakeZeroBased() {
  // Only the index is lowered, never the weight. Pairs before a failing one stay lowered.
  for (Pair& pair : pairs_)
    if (--pair.first < 0) return false;
  return true;
}

template <class Predicate>
int WeightList::Extract(IndexList& list, Predicate isMoved) {
  int moved = 0;
  // Goes backwards because an erase shifts only the later pairs, which have been tested already.
  // If the pairs with indices 1 and 6 are to move out of 1, 4, 6, the list receives 6 and then 1,
  // and the result is 2.
  for (int i = GetCount() - 1; i >= 0; --i) {
    if (!isMoved(pairs_[i].second)) continue;
    list.Add(pairs_[i].first);
    pairs_.erase(pairs_.begin() + i);
    ++moved;
  }
  return moved;
}

// The engine's rule, applied to the weights as the project keeps them, in single precision.
int WeightList::ExtractZeroWeights(IndexList& list) {
  return Extract(list, [](float w) { return answers::weightEffect(w) == answers::WeightEffect::Deletes; });
}

int WeightList::ExtractLowWeights(IndexList& list) {
  return Extract(list, [](float w) { return answers::weightEffect(w) == answers::WeightEffect::MakesPassive; });
}

void WeightList::Serialize(Archive& archive) {
  std::int32_t n = GetCount();
  archive.IoCount(n, 8);
  if (archive.IsStoring()) {
    // Io works in both directions and needs a variable it may write to, so each pair is taken as a
    // copy.
    for (Pair pair : pairs_) {
      archive.Write<std::int32_t>(pair.first);
      archive.Io(pair.second);
    }
    return;
  }
  std::vector<Pair> pairs(n);
  for (Pair& pair : pairs) {
    pair.first = archive.Read<std::int32_t>();
    archive.Io(pair.second);
  }
  pairs_ = std::move(pairs);
}

}  // namespace grapher
