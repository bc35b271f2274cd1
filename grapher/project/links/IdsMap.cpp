/*
 * Keeps two parallel lists, so that entry i of one is the graph object and entry i of the other
 * the project item it stands for. Entries are added in pairs and looked up by object id. The code
 * that comes back is then taken apart by its bits: DecodeSample handles samples, and
 * ResolveVariable asks the project for a variable. Both leave their outputs alone when they return
 * false.
 */
#include "project/links/IdsMap.h"

#include <algorithm>

#include "project/archive/Archive.h"
#include "project/document/ProjectDoc.h"

namespace grapher {

CIdsMap::CIdsMap() {
  objectIds_.reserve(capacity_);
  itemCodes_.reserve(capacity_);
}

const SerialClass& CIdsMap::Class() {
  static const SerialClass serialClass{"CIdsMap", 256, [] { return std::make_unique<CIdsMap>(); }};
  return serialClass;
}

bool CIdsMap::Add(int itemCode, int objectId) {
  // The vectors grow by themselves; capacity_ is only the number that goes into the archive. The
  // 501st entry raises it from 500 to 525.
  if (static_cast<int>(objectIds_.size()) >= capacity_) capacity_ += 25;
  objectIds_.push_back(objectId);
  itemCodes_.push_back(itemCode);
  return true;
}

bool CIdsMap::DecodeSample(int itemCode, int& index) {
  // Bits 24 to 27 hold the kind and the low 20 bits the index: 0x8000005 gives kind 8 and index 5.
  if (((itemCode >> 24) & 0xF) != 8) return false;
  index = itemCode & 0xFFFFF;
  return true;
}

bool CIdsMap::FindItemCode(int objectId, int& itemCode) const {
  // With an object id added twice, the first entry wins.
  const auto at = std::find(objectIds_.begin(), objectIds_.end(), objectId);
  if (at == objectIds_.end()) return false;
  itemCode = itemCodes_[static_cast<std::size_t>(at - objectIds_.begin())];
  return true;
}

bool CIdsMap::ResolveVariable(int itemCode, const ProjectDoc* project, const VarBase*& variable,
                              const std::vector<bool>*& sampleMask, std::string& kindName) {
  if (!project) return false;
  const VarBase* found = project->FindVariable(itemCode);
  if (!found) return false;
  variable = found;
  sampleMask = nullptr;
  kindName = "variable";
  // For kind 2, bits 16 to 19 hold the file number, 1 to 4. A code of 0x2030005 has file 3, so it
  // takes mask slot 2 and the name "covariable". Entry 0 of both tables is a filler that the range
  // test keeps out of use.
  const int file = (itemCode >> 16) & 0xF;
  if (((itemCode >> 24) & 0xF) == 2 && file >= 1 && file <= 4) {
    static const int kSlots[5] = {0, 0, 1, 2, 3};
    static const char* const kNames[5] = {"", "species", "env.variable", "covariable", "pas.variable"};
    sampleMask = &project->GetSampleMask(kSlots[file]);
    kindName = kNames[file];
  }
  return true;
}

void CIdsMap::Serialize(Archive& archive) {
  std::int32_t capacity = capacity_;
  archive.Io(capacity);
  // Works on copies, so a load that throws leaves the object as it was.
  std::vector<int> lists[2] = {objectIds_, itemCodes_};
  for (std::vector<int>& list : lists) archive.IoList(list);
  if (archive.IsStoring()) return;
  if (lists[0].size() != lists[1].size())
    throw ArchiveError(ArchiveError::Kind::BadCount, "Object ids and item codes differ in number");
  // The stored capacity may be smaller than the list; it is raised so that it covers the count.
  capacity_ = std::max<int>(capacity, static_cast<int>(lists[0].size()));
  objectIds_ = std::move(lists[0]);
  itemCodes_ = std::move(lists[1]);
}

}  // namespace grapher
