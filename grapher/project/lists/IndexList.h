#pragma once
// A list of item indices (deleted, supplementary or block items); 0-based once the CON-file
// parser has converted the engine's numbers.
#include <vector>

namespace grapher {

class Archive;

class IndexList {
 public:
  explicit IndexList(int reserve = 0) { items_.reserve(reserve > 0 ? reserve : 0); }

  int GetCount() const { return static_cast<int>(items_.size()); }
  bool Add(int index);
  bool Contains(int index) const;
  bool Find(int index, int& position) const;
  bool RemoveAt(int position);
  void Clear() { items_.clear(); }
  // Decrements every element; false at the first that becomes negative (later ones unchanged).
  bool MakeZeroBased();
  int& GetAt(int position) { return items_.at(position); }
  int GetAt(int position) const { return items_.at(position); }
  // Becomes the ascending list of 0..n-1 it did not hold; false, unchanged, with more than n.
  bool Complement(int n);
  const std::vector<int>& Items() const { return items_; }
  void Serialize(Archive& archive);

  bool operator==(const IndexList&) const = default;

 private:
  std::vector<int> items_;
};

}  // namespace grapher
