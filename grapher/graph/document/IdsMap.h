#pragma once
// Which graph object shows which project item: object ids paired with item codes (a variable
// id, or a sample index with kind 8 in bits 24-27).

#include "archive/GraphObject.h"
#include <vector>

namespace graph {

class CIdsMap {
 public:
  static constexpr int kSampleKind = 0x8000000;
  CIdsMap();

  bool Add(int itemCode, int objectId);
  bool AddSample(int sampleIndex, int objectId) { return Add(sampleIndex | kSampleKind, objectId); }
  static bool DecodeSample(int itemCode, int& index);
  bool FindItemCode(int objectId, int& itemCode) const;
  int Capacity() const { return capacity_; }
  int Count() const { return static_cast<int>(objectIds_.size()); }
  // Reading refuses counts beyond the file and maps whose two lists differ in length.
  void Serialize(Archive& ar);

 private:
  int capacity_ = 500;
  std::vector<int> objectIds_;
  std::vector<int> itemCodes_;
};

}  // namespace graph
