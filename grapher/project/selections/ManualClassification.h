#pragma once
// The working copy of a classification edited by hand: classes added, renamed, deleted, merged
// and filled with members, written back only when every item has a class.
#include <cstdint>
#include <string>
#include <vector>

#include "project/selections/ClassInfo.h"

namespace grapher {

class ManualClassification {
 public:
  // More items than this are listed without their class members.
  static constexpr int kMostListedItems = 2000;

  explicit ManualClassification(const CClassInfo& classes);

  int GetClassCount() const { return static_cast<int>(names_.size()); }
  int GetItemCount() const { return static_cast<int>(itemClasses_.size()); }
  int UnclassifiedCount() const;
  bool CanAdd() const { return GetClassCount() < CClassInfo::kMostClasses; }
  bool CanDelete() const { return GetClassCount() > 0; }
  bool ListsMembers() const { return GetItemCount() > 0 && GetItemCount() <= kMostListedItems; }
  // "Class %i" with the next class number.
  std::string ProposedName() const;
  const std::vector<std::string>& GetNames() const { return names_; }
  const std::vector<std::uint8_t>& GetItemClasses() const { return itemClasses_; }
  // Items (0-based positions) of a class.
  std::vector<int> MembersOf(int classIndex) const;

  bool AddClass(const std::string& name);
  void RenameClass(int classIndex, const std::string& name);
  // The class to select afterwards (the one that took its place, or the previous one; -1 none).
  int DeleteClass(int classIndex);
  void Reset();
  // Items of `members` join the class; the class's other members become unclassified.
  void SetMembers(int classIndex, const std::vector<int>& members);
  // Chosen positions, at least two; they become one "Merged Classes" at the first.
  bool Merge(std::vector<int> chosen);
  // Writes back; false with the message when some items have no class.
  bool Apply(CClassInfo& classes, std::string& message) const;

 private:
  std::vector<std::uint8_t> itemClasses_;
  std::vector<std::string> names_;
};

// The Class Members caption: the name quoted, cut to 14 characters and "..." when longer.
std::string ClassMembersCaption(const std::string& name);
// The Add New Class title in rename mode: the name cut to 16 characters and "..." when longer.
std::string RenameClassTitle(const std::string& name);
// Digits an item number is padded to in lists of `itemCount` items: 2, 3 or 5.
int ItemIndexWidth(int itemCount);
// "label [ n]" (class members) and "[ n] label" (object lists) with that width.
std::string LabelThenIndex(const std::string& label, int item, int itemCount);
std::string IndexThenLabel(const std::string& label, int item, int itemCount);

}  // namespace grapher
