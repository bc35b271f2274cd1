/*
 * Pairs object ids with item codes in two parallel lists, where equal positions belong together,
 * so both must grow and be read in step.
 */
#include "IdsMap.h"

#include "archive/GraphObject.h"

namespace graph {

CIdsMap::CIdsMap() {
  objectIds_.reserve(static_cast<std::size_t>(capacity_));
  itemCodes_.reserve(static_cast<std::size_t>(capacity_));
}

bool CIdsMap::Add(int itemCode, int objectId) {
  // The capacity is just a stored number raised in steps of 25; the vectors grow by themselves.
  if (Count() >= capacity_) capacity_ += 25;
  objectIds_.push_back(objectId);
  itemCodes_.push_back(itemCode);
  return true;
}

bool CIdsMap::DecodeSample(int itemCode, int& index) {
  // The code 0x8000005 has kind 8 and gives index 5; the index is cut to its low 20 bits.
  if (((itemCode >> 24) & 0xF) != 8) return false;
  index = itemCode & 0xFFFFF;
  return true;
}

bool CIdsMap::FindItemCode(int objectId, int& itemCode) const {
  for (std::size_t i = 0; i < objectIds_.size(); ++i) {
    if (objectIds_[i] == objectId) {
      itemCode = itemCodes_[i];
      return true;
    }
  }
  return false;
}

void CIdsMap::Serialize(Archive& ar) {
  ar.Io(capacity_);
  for (std::vector<int>* list : {&objectIds_, &itemCodes_}) {
    if (ar.IsStoring()) {
      ar.Write<std::int32_t>(static_cast<int>(list->size()));
      for (int v : *list) ar.Write<std::int32_t>(v);
      continue;
    }
    const std::int32_t n = ar.Read<std::int32_t>();
    // An entry takes four bytes, so this refuses an impossible count before memory is reserved for
    // it.
    if (n < 0 || static_cast<std::size_t>(n) > ar.Remaining() / 4) throw ArchiveError("id map count out of range");
    list->resize(static_cast<std::size_t>(n));
    for (int& v : *list) v = ar.Read<std::int32_t>();
  }
  if (ar.IsLoading()) {
    if (objectIds_.size() != itemCodes_.size()) throw ArchiveError("id map lists of different lengths");
    if (capacity_ < Count()) capacity_ = Count();
  }
}

}  // namespace graph
