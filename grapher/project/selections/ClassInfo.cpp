/*
 * Keeps a classification as one class byte per item, where the byte is an index into the list of
 * class names. ExportText and ImportText carry it as lines of text keyed by item number, so it can
 * move to a project with other items, while Serialize stores the bytes by position. Bytes, names
 * and count are set by separate calls, and code that changes one has to bring the others into
 * line. Bad text is logged and answered with false; inconsistent archive data throws.
 */
#include "project/selections/ClassInfo.h"

#include <algorithm>
#include <string>

#include "project/archive/Archive.h"
#include "project/ProjectLog.h"
#include "project/selections/TextPieces.h"

namespace grapher {
namespace {

const char* const kIncorrectClassFormat = "Classification read error: incorrect format\r\n";

// Returns false so that a reader can log the reason and leave in one statement.
bool Fail(ProjectLogSink& log, const char* message) {
  AddToProjectLog(log, message, kLogFailure);
  return false;
}

}  // namespace

CClassInfo::CClassInfo() = default;

const SerialClass& CClassInfo::Class() {
  static const SerialClass serialClass{"CClassInfo", 256, [] { return std::make_unique<CClassInfo>(); }};
  return serialClass;
}

// Puts every item into class 0 and sets the count to 1, but leaves the class names alone; the
// caller supplies those afterwards.
bool CClassInfo::SetItemCount(int n) {
  n = std::max(n, 0);
  classes_.assign(n, 0);
  itemCount_ = n;
  classCount_ = 1;
  return true;
}

// Rebuilds the names only: a single class gets an empty name, more get "Class 1", "Class 2" and so
// on. classCount_ is not touched.
bool CClassInfo::SetClassCount(int n) {
  const int count = static_cast<std::uint8_t>(n);
  classNames_.clear();
  if (count == 1) {
    classNames_.push_back(std::string());
  } else {
    for (int k = 1; k <= count; ++k) classNames_.push_back("Class " + std::to_string(k));
  }
  return true;
}

void CClassInfo::Copy(const CClassInfo& other) {
  classes_ = other.classes_;
  classNames_ = other.classNames_;
  classCount_ = other.classCount_;
  itemCount_ = other.itemCount_;
  name_ = other.name_;
}

// Looks up each subset item by its number in sourceItems and takes the byte at the same position.
// Count and names are taken over whole, so a class may end up without items here. The source must
// be another object, since classes_ is emptied before the source is read.
bool CClassInfo::CopySubset(const CClassInfo& source, const std::vector<int>& subsetItems,
                            const std::vector<int>& sourceItems) {
  classCount_ = source.classCount_;
  classNames_ = source.classNames_;
  name_ = source.name_;
  classes_.clear();
  for (int item : subsetItems) {
    const auto at = std::find(sourceItems.begin(), sourceItems.end(), item);
    const std::size_t position = static_cast<std::size_t>(at - sourceItems.begin());
    // A number the source lacks is not classified.
    classes_.push_back(at != sourceItems.end() && position < source.classes_.size() ? source.classes_[position]
                                                                                     : kUnclassified);
  }
  itemCount_ = static_cast<int>(classes_.size());
  return true;
}

// Writes the item count, the name and the class count, then for each class its name, its member
// count and its members, one per line. Items 3 and 7 in one unnamed class give 2, Classification,
// 1, Class 1, 2, 3, 7. The text stays empty when the item numbers do not match the classification
// in length. An unclassified item is counted in the first line but listed under no class.
bool CClassInfo::ExportText(const std::vector<int>& itemNumbers, std::string& text) const {
  text.clear();
  if (static_cast<int>(itemNumbers.size()) != itemCount_ || itemNumbers.size() != classes_.size()) return false;
  std::string out = std::to_string(itemNumbers.size()) + "\r\n" + (name_.empty() ? "Classification" : name_) + "\r\n" +
                    std::to_string(classCount_) + "\r\n";
  for (int k = 0; k < classCount_; ++k) {
    const std::string name = k < static_cast<int>(classNames_.size()) ? classNames_[k] : std::string();
    out += (name.empty() ? "Class " + std::to_string(k + 1) : name) + "\r\n";
    std::vector<int> members;
    for (std::size_t i = 0; i < classes_.size(); ++i)
      if (classes_[i] == k) members.push_back(itemNumbers[i]);
    out += std::to_string(members.size()) + "\r\n";
    for (int m : members) out += std::to_string(m) + "\r\n";
  }
  text = out;
  return true;
}

bool CClassInfo::ImportText(const std::vector<int>& itemNumbers, const std::string& text, ProjectLogSink& log) {
  if (text.size() <= 7) return Fail(log, "Classification read error: too short text\r\n");
  PieceReader pieces(text);
  long declared = 0;
  // Even one class with one member takes six lines: item count, name, class count, class name,
  // member count and the member.
  if (CountLineFeeds(text) <= 5 || !pieces.NextNumber(declared)) return Fail(log, kIncorrectClassFormat);
  // More items than the project has are acceptable, as the extra ones are skipped below. Fewer
  // could never classify every item.
  if (declared < static_cast<long>(itemNumbers.size()))
    return Fail(log, "Classification read error: too few items\r\n");
  SetItemCount(static_cast<int>(itemNumbers.size()));
  // From here on the object itself is changed, so a later failure leaves it partly filled. The
  // unclassified mark also shows which items have not been met yet.
  std::fill(classes_.begin(), classes_.end(), kUnclassified);
  std::string name;
  if (!pieces.Next(name)) return Fail(log, kIncorrectClassFormat);
  if (name.size() > 127) return Fail(log, "Classification read error: too long classification name\r\n");
  name_ = name;
  long classes = 0;
  if (!pieces.NextNumber(classes) || classes < 1 || classes > kMostClasses) return Fail(log, kIncorrectClassFormat);
  SetClassCount(static_cast<int>(classes));
  // SetClassCount renewed only the names, so the count is stored separately.
  classCount_ = static_cast<std::uint8_t>(classes);
  for (int k = 0; k < classes; ++k) {
    std::string className;
    long members = 0;
    if (!pieces.Next(className) || className.size() > 127) return Fail(log, kIncorrectClassFormat);
    classNames_[k] = className;
    if (!pieces.NextNumber(members) || members < 0) return Fail(log, kIncorrectClassFormat);
    for (long m = 0; m < members; ++m) {
      long number = 0;
      if (!pieces.NextNumber(number) || number <= 0) return Fail(log, kIncorrectClassFormat);
      const auto at = std::find(itemNumbers.begin(), itemNumbers.end(), number);
      if (at == itemNumbers.end()) {
        // Another project's classification may hold more items; each left out is named.
        AddToProjectLog(log,
                        "Importing classification \"" + name_ + "\": index " + std::to_string(number) +
                            " absent in this project\r\n",
                        kLogSkipped);
        continue;
      }
      std::uint8_t& entry = classes_[static_cast<std::size_t>(at - itemNumbers.begin())];
      // An item that already has a class is listed twice, and the text is refused.
      if (entry != kUnclassified) return Fail(log, kIncorrectClassFormat);
      entry = static_cast<std::uint8_t>(k);
    }
  }
  if (std::count(classes_.begin(), classes_.end(), kUnclassified) > 0)
    return Fail(log, "Classification read error: not all items classified\r\n");
  return true;
}

void CClassInfo::RemoveEmptyClasses() {
  // Going from the top down keeps the lower numbers valid while classes vanish. With bytes 0, 2, 2
  // and three classes, class 1 is empty: the bytes become 0, 1, 1, its name is erased and the
  // count drops to 2. Unclassified items keep their mark, which is no class number.
  for (int k = classCount_ - 1; k >= 0; --k) {
    if (std::find(classes_.begin(), classes_.end(), k) != classes_.end()) continue;
    for (std::uint8_t& c : classes_)
      if (c != kUnclassified && c > k) --c;
    if (k < static_cast<int>(classNames_.size())) classNames_.erase(classNames_.begin() + k);
    --classCount_;
  }
}

void CClassInfo::Serialize(Archive& archive) {
  // Works on copies, so that when loading throws, the object still holds its former state.
  std::int32_t itemCount = itemCount_;
  std::uint8_t classCount = classCount_;
  std::string name = name_;
  std::vector<std::uint8_t> classes = classes_;
  std::vector<std::string> names = classNames_;
  archive.Io(itemCount);
  archive.Io(classCount);
  archive.Io(name);
  std::int32_t n = static_cast<std::int32_t>(classes.size());
  archive.IoCount(n, 1);
  // When storing, the size is already n and nothing changes; when loading, this makes room for the
  // bytes that follow.
  classes.resize(n);
  for (std::uint8_t& c : classes) archive.Io(c);
  std::int32_t m = static_cast<std::int32_t>(names.size());
  archive.IoCount(m, 1);
  names.resize(m);
  for (std::string& s : names) archive.Io(s);
  if (archive.IsLoading()) {
    // Class bytes beyond the classes, or fewer names than classes, would index past the names.
    if (classCount < 1 || classCount > kMostClasses || static_cast<int>(names.size()) < classCount || n != itemCount)
      throw ArchiveError(ArchiveError::Kind::BadCount, "Inconsistent classification");
    for (std::uint8_t c : classes)
      if (c != kUnclassified && c >= classCount) throw ArchiveError(ArchiveError::Kind::BadIndex, "Class out of range");
  }
  itemCount_ = itemCount;
  classCount_ = classCount;
  name_ = std::move(name);
  classes_ = std::move(classes);
  classNames_ = std::move(names);
}

}  // namespace grapher
