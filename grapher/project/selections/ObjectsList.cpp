/*
 * Holds the chosen item numbers in the order given, together with the dialog captions. Editing
 * replaces the list as a whole, and the byte mask is built from it on demand. Loading checks the
 * numbers before they are taken over, because the largest one sets the size of that mask.
 */
#include "project/selections/ObjectsList.h"

#include <algorithm>
#include <unordered_set>

#include "project/archive/Archive.h"

namespace grapher {

void ObjectsList::Init(int labelsVarId, int indexVarId, std::string title, std::string prompt,
                        std::string notSelectedHeading, std::string selectedHeading) {
  labelsVarId_ = labelsVarId;
  indexVarId_ = indexVarId;
  title_ = std::move(title);
  prompt_ = std::move(prompt);
  notSelectedHeading_ = std::move(notSelectedHeading);
  selectedHeading_ = std::move(selectedHeading);
}

bool ObjectsList::Contains(int item) const { return std::find(members_.begin(), members_.end(), item) != members_.end(); }

void ObjectsList::SetMembers(const std::vector<int>& members) {
  // Each number once, in the given order, without a scan of the list per member.
  std::unordered_set<int> seen;
  members_.clear();
  // insert tells whether the number is new, so 3, 5, 3 is stored as 3, 5.
  for (int m : members)
    if (seen.insert(m).second) members_.push_back(m);
}

// With members 2 and 5, a length of 3 becomes 5 and the mask is 0, 1, 0, 0, 1. With no members the
// mask is length zeros.
bool ObjectsList::GetMask(std::vector<std::uint8_t>& mask, int& length) const {
  for (int m : members_) length = std::max(length, m);
  mask.assign(std::max(length, 0), 0);
  // Item m sits at byte m - 1. SetMembers accepts numbers below 1, which would index before the
  // start, so they are skipped here.
  for (int m : members_)
    if (m >= 1) mask[m - 1] = 1;
  return true;
}

void ObjectsList::Serialize(Archive& archive) {
  // The order of the Io calls is the stored layout. The fields are assigned after the range check,
  // so a throw leaves the list as it was.
  std::int32_t indexId = indexVarId_;
  std::int32_t labelsId = labelsVarId_;
  std::string prompt = prompt_, notSelected = notSelectedHeading_, selected = selectedHeading_, title = title_;
  std::vector<int> members = members_;
  archive.Io(indexId);
  archive.Io(labelsId);
  archive.Io(prompt);
  archive.Io(notSelected);
  archive.Io(selected);
  archive.Io(title);
  archive.IoList(members);
  // A member is an item number of the data: a damaged one would size every mask made from it.
  if (archive.IsLoading())
    for (int m : members)
      if (m < 1 || m > kMostItemNumber) throw ArchiveError(ArchiveError::Kind::BadIndex, "Group member out of range");
  indexVarId_ = indexId;
  labelsVarId_ = labelsId;
  prompt_ = std::move(prompt);
  notSelectedHeading_ = std::move(notSelected);
  selectedHeading_ = std::move(selected);
  title_ = std::move(title);
  members_ = std::move(members);
}

}  // namespace grapher
