/*
 * Stores a series and translates its item numbers into positions within a caller's list.
 */
#include "project/selections/Series.h"

#include <algorithm>

#include "project/archive/Archive.h"

namespace grapher {

void Series::Serialize(Archive& archive) {
  std::string loadedName = name;
  archive.Io(loadedName);
  std::vector<int> loaded = items;
  archive.IoList(loaded);
  name = std::move(loadedName);
  items = std::move(loaded);
}

// Positions follow the order of the series, not of itemList: items 7, 2 in the list 2, 5, 7 give
// 2, 0.
bool Series::GetPositions(const std::vector<int>& itemList, bool zeroBased, std::vector<int>& positions) const {
  positions.clear();
  bool all = true;
  for (int item : items) {
    const auto at = std::find(itemList.begin(), itemList.end(), zeroBased ? item - 1 : item);
    if (at == itemList.end()) {
      all = false;
      continue;
    }
    positions.push_back(static_cast<int>(at - itemList.begin()));
  }
  return all;
}

}  // namespace grapher
