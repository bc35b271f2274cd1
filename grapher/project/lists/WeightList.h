#pragma once
// Items that carry a weight other than 1, as (index, weight) pairs, 0-based once converted.
#include <utility>
#include <vector>

#include "project/lists/IndexList.h"

namespace grapher {

class Archive;

class WeightList {
 public:
  using Pair = std::pair<int, float>;
  explicit WeightList(int reserve = 0) { pairs_.reserve(reserve > 0 ? reserve : 0); }

  int GetCount() const { return static_cast<int>(pairs_.size()); }
  bool Add(Pair pair);
  const Pair& GetAt(int position) const { return pairs_.at(position); }
  // The position of the first pair with that index (the weight is not compared).
  bool Find(int index, int& position) const;
  bool RemoveAt(int position);
  bool MakeZeroBased();
  // Move the pairs whose weight deletes their item (zero) or makes it passive (low), by the
  // engine's rule, into the list, from the last pair to the first; return the number moved.
  int ExtractZeroWeights(IndexList& list);
  int ExtractLowWeights(IndexList& list);
  void Serialize(Archive& archive);

  bool operator==(const WeightList&) const = default;

 private:
  template <class Predicate>
  int Extract(IndexList& list, Predicate isMoved);

  std::vector<Pair> pairs_;
};

}  // namespace grapher
