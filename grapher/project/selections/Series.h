#pragma once
// A named, ordered list of items (by item number), such as the samples of a transect.
#include <string>
#include <vector>

namespace grapher {

class Archive;

class Series {
 public:
  std::string name = "Series";
  std::vector<int> items;

  void Serialize(Archive& archive);
  int GetCount() const { return static_cast<int>(items.size()); }
  // The 0-based positions of the series' items in itemList; false when one is missing (it is
  // left out).
  bool GetPositions(const std::vector<int>& itemList, bool zeroBased, std::vector<int>& positions) const;
};

}  // namespace grapher
