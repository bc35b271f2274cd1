#pragma once
// The pairs of variables that form interaction terms, 0-based once converted.
#include <utility>
#include <vector>

namespace grapher {

class Archive;

class InteractionList {
 public:
  using Pair = std::pair<int, int>;
  explicit InteractionList(int reserve = 0) { pairs_.reserve(reserve > 0 ? reserve : 0); }

  int GetCount() const { return static_cast<int>(pairs_.size()); }
  bool Add(Pair pair);
  bool RemoveAt(int position);
  void SetAt(int position, Pair pair) { pairs_.at(position) = pair; }
  void Clear() { pairs_.clear(); }
  const Pair& GetAt(int position) const { return pairs_.at(position); }
  bool Find(Pair pair, int& position) const;
  // Decrements both values of every pair; false at the first pair with a negative value.
  bool MakeZeroBased();
  void Serialize(Archive& archive);

  bool operator==(const InteractionList&) const = default;

 private:
  std::vector<Pair> pairs_;
};

}  // namespace grapher
