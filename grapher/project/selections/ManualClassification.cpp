/*
 * Edits a classification as two arrays: a class index byte for each item and a name for each
 * class, the class count being the number of names. An item byte holds either kUnclassified or an
 * index into the names, so deleting and merging must renumber the items and shorten the names
 * together. The constructor copies the data in, and the CClassInfo stays untouched until Apply
 * writes the result back. The functions at the end build captions and list lines for the dialogs.
 */
#include "project/selections/ManualClassification.h"

#include <algorithm>

#include "project/numeric/FormatText.h"
#include "text/TextLetters.h"

namespace grapher {

ManualClassification::ManualClassification(const CClassInfo& classes)
    : itemClasses_(static_cast<std::size_t>(std::max(classes.GetItemCount(), 0)), CClassInfo::kUnclassified) {
  // A source with fewer than two classes starts the edit empty, with no names and the items
  // unclassified.
  if (classes.GetClassCount() < 2) return;
  const auto& stored = classes.GetClasses();
  // Copies no more than the shorter array holds; items beyond the stored classes stay
  // unclassified.
  std::copy_n(stored.begin(), std::min(stored.size(), itemClasses_.size()), itemClasses_.begin());
  names_ = classes.GetClassNames();
  // Missing names become empty strings and surplus ones are dropped, so names and class count
  // agree. The loop below then clears indices that have no name.
  names_.resize(static_cast<std::size_t>(classes.GetClassCount()));
  for (auto& c : itemClasses_)
    if (c >= names_.size()) c = CClassInfo::kUnclassified;
}

int ManualClassification::UnclassifiedCount() const {
  return static_cast<int>(std::count(itemClasses_.begin(), itemClasses_.end(), CClassInfo::kUnclassified));
}

std::string ManualClassification::ProposedName() const { return Format("Class %i", GetClassCount() + 1); }

std::vector<int> ManualClassification::MembersOf(int classIndex) const {
  std::vector<int> members;
  for (std::size_t i = 0; i < itemClasses_.size(); ++i)
    if (itemClasses_[i] == classIndex) members.push_back(static_cast<int>(i));
  return members;
}

// The class goes at the end, so existing indices stay valid, and it starts without members.
bool ManualClassification::AddClass(const std::string& name) {
  if (!CanAdd()) return false;
  names_.push_back(name);
  return true;
}

void ManualClassification::RenameClass(int classIndex, const std::string& name) {
  if (classIndex >= 0 && classIndex < GetClassCount()) names_[static_cast<std::size_t>(classIndex)] = name;
}

// Members of the deleted class become unclassified and higher indices close the gap. Deleting 1 of
// four classes turns 2 and 3 into 1 and 2.
int ManualClassification::DeleteClass(int classIndex) {
  if (classIndex < 0 || classIndex >= GetClassCount()) return -1;
  for (auto& c : itemClasses_) {
    // The marker is not a class index and must not take part in the shift below.
    if (c == CClassInfo::kUnclassified) continue;
    if (c == classIndex)
      c = CClassInfo::kUnclassified;
    else if (c > classIndex)
      --c;
  }
  names_.erase(names_.begin() + classIndex);
  // The count is already one lower here. Deleting index 3 of four classes gives 2, and deleting
  // the only class gives -1.
  return std::min(classIndex, GetClassCount() - 1);
}

void ManualClassification::Reset() {
  names_.clear();
  std::fill(itemClasses_.begin(), itemClasses_.end(), CClassInfo::kUnclassified);
}

void ManualClassification::SetMembers(int classIndex, const std::vector<int>& members) {
  if (classIndex < 0 || classIndex >= GetClassCount()) return;
  // Clearing first releases the items that are no longer listed. As an item has a single byte, one
  // listed here that belonged to another class moves over from it.
  for (auto& c : itemClasses_)
    if (c == classIndex) c = CClassInfo::kUnclassified;
  for (int item : members)
    if (item >= 0 && item < GetItemCount()) itemClasses_[static_cast<std::size_t>(item)] = static_cast<std::uint8_t>(classIndex);
}

bool ManualClassification::Merge(std::vector<int> chosen) {
  std::sort(chosen.begin(), chosen.end());
  chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
  // After sorting and removing duplicates, checking the two ends covers the whole range. A choice
  // such as 2, 2 shrinks to one class and is refused.
  if (chosen.size() < 2 || chosen.front() < 0 || chosen.back() >= GetClassCount()) return false;
  const int target = chosen.front();
  auto isChosen = [&chosen](int c) { return std::binary_search(chosen.begin(), chosen.end(), c); };
  for (auto& c : itemClasses_) {
    if (c == CClassInfo::kUnclassified) continue;
    if (isChosen(c)) {
      c = static_cast<std::uint8_t>(target);
    } else {
      // The merged class keeps its place at `target`, so a class above it moves down by one less
      // than the chosen classes below it. Merging 1, 3 and 4 of six classes leaves 2 as it is (one
      // below) and turns 5 into 3 (three below).
      const auto below = std::lower_bound(chosen.begin(), chosen.end(), static_cast<int>(c)) - chosen.begin();
      if (below >= 2) c = static_cast<std::uint8_t>(c - (below - 1));
    }
  }
  // The names are rebuilt in the old order with the same gaps closed, so they match the indices
  // just assigned: in that example 0, merged, 2, 5.
  std::vector<std::string> names;
  for (int c = 0; c < GetClassCount(); ++c) {
    if (c == target)
      names.push_back("Merged Classes");
    else if (!isChosen(c))
      names.push_back(names_[static_cast<std::size_t>(c)]);
  }
  names_ = std::move(names);
  return true;
}

bool ManualClassification::Apply(CClassInfo& classes, std::string& message) const {
  // Checked before `classes` is touched, so a refusal leaves it unchanged. With no classes at all,
  // unclassified items are no obstacle.
  const int unclassified = UnclassifiedCount();
  if (GetClassCount() > 0 && unclassified > 0) {
    message = Format("Cannot apply classification - %i items not classified", unclassified);
    return false;
  }
  classes.SetItemCount(GetItemCount());
  if (GetClassCount() >= 2) {
    classes.SetClassCountField(GetClassCount());
    classes.ClassNames() = names_;
    classes.Classes() = itemClasses_;
  } else {
    // No class or one: every item in the single class, its name not kept.
    classes.SetClassCount(1);
    classes.SetClassCountField(1);
  }
  return true;
}

// The limit counts text columns, not bytes. A name of 14 columns is shown whole; one of 15 becomes
// its first 14 and the dots.
std::string ClassMembersCaption(const std::string& name) {
  return "\"" + (platform::textColumns(name) > 14 ? platform::firstColumns(name, 14) + "..." : name) + "\"";
}

std::string RenameClassTitle(const std::string& name) {
  return "Rename class \"" + (platform::textColumns(name) > 16 ? platform::firstColumns(name, 16) + "..." : name) + "\"";
}

// Up to 99 items give 2, 100 to 999 give 3, and from 1000 on the width is 5.
int ItemIndexWidth(int itemCount) { return itemCount < 100 ? 2 : itemCount < 1000 ? 3 : 5; }

std::string LabelThenIndex(const std::string& label, int item, int itemCount) {
  return Format("%s [%*i]", label.c_str(), ItemIndexWidth(itemCount), item);
}

// The number is padded with blanks on the left, so item 7 of 150 reads "[  7]" and sorts as text
// before "[ 12]". ObjectListChoice relies on this to get number order from a text sort.
std::string IndexThenLabel(const std::string& label, int item, int itemCount) {
  return Format("[%*i] %s", ItemIndexWidth(itemCount), item, label.c_str());
}

}  // namespace grapher
