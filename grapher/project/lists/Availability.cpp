/*
 * Holds a byte mask over the items of one kind and converts between item numbers and ranks among
 * the set items. Masks can be combined, and Filter uses two of them to cut a value list down to
 * the items both have. Masks may differ in length; items past the end of the shorter one count as
 * not available. Set bytes need only be non-zero in memory, but are stored as 1.
 */
#include "project/lists/Availability.h"

#include <algorithm>

#include "project/archive/Archive.h"
#include "project/variables/VarIndex.h"

namespace grapher {

CAvailability::CAvailability() { mask_.reserve(500); }

// A negative n gives an empty mask.
CAvailability::CAvailability(int kind, int n, std::uint8_t fill) : kind_(kind), mask_(std::max(n, 0), fill) {}

CAvailability::CAvailability(int kind, std::vector<std::uint8_t> mask) : kind_(kind), mask_(std::move(mask)) {}

// Item numbers 2 and 5 give the mask 0 1 0 0 1. Duplicates do no harm, and a list without positive
// numbers gives an empty mask.
CAvailability::CAvailability(int kind, const CVarIndex& items) : kind_(kind) {
  const std::vector<int>& numbers = items.Values();
  int length = 0;
  for (int v : numbers) length = std::max(length, v);
  mask_.assign(length, 0);
  for (int v : numbers)
    if (v >= 1) mask_[v - 1] = 1;
}

const SerialClass& CAvailability::Class() {
  static const SerialClass serialClass{"CAvailability", 256, [] { return std::make_unique<CAvailability>(); }};
  return serialClass;
}

void CAvailability::SerializeMask(Archive& archive, std::vector<std::uint8_t>& mask) {
  std::int32_t n = static_cast<std::int32_t>(mask.size());
  archive.IoCount(n, 4);
  if (archive.IsStoring()) {
    for (std::uint8_t byte : mask) archive.Write<std::int32_t>(byte ? 1 : 0);
    return;
  }
  // Reads into a new vector, so the caller's mask is replaced only once every word has been read.
  std::vector<std::uint8_t> loaded(n);
  for (std::uint8_t& byte : loaded) byte = archive.Read<std::int32_t>() ? 1 : 0;
  mask = std::move(loaded);
}

void CAvailability::Serialize(Archive& archive) {
  std::int32_t kind = kind_;
  archive.Io(kind);
  // The object takes over kind and mask together at the end, so a failed load cannot leave a new
  // kind with an old mask.
  std::vector<std::uint8_t> mask = mask_;
  SerializeMask(archive, mask);
  kind_ = kind;
  mask_ = std::move(mask);
}

int CAvailability::GetCount() const {
  return static_cast<int>(std::count_if(mask_.begin(), mask_.end(), [](std::uint8_t b) { return b != 0; }));
}

// The inverse of GetPosition with zero-based items: in the mask 0 1 0 0 1, position 1 is item 4.
// Gives -1 when there is no such position.
int CAvailability::GetItemAt(int position) const {
  if (position < 0) return -1;
  for (int i = 0; i < GetLength(); ++i)
    if (mask_[i] && position-- == 0) return i;
  return -1;
}

// The rank is the number of set items before this one: in 0 1 0 0 1, one-based item 5 becomes
// index 4 and has position 1. An item out of range or not available gives -1.
int CAvailability::GetPosition(int item, bool zeroBased) const {
  if (!zeroBased) --item;
  if (item < 0 || item >= GetLength() || !mask_[item]) return -1;
  return static_cast<int>(std::count_if(mask_.begin(), mask_.begin() + item, [](std::uint8_t b) { return b != 0; }));
}

void CAvailability::GetIndices(std::vector<int>& out, bool oneBased) const {
  out.clear();
  for (int i = 0; i < GetLength(); ++i)
    if (mask_[i]) out.push_back(oneBased ? i + 1 : i);
}

bool CAvailability::IsSubsetOf(const CAvailability& other) const {
  // A longer mask is refused even if its extra items are all unset; this also keeps the loop
  // inside the other mask.
  if (kind_ != other.kind_ || GetLength() > other.GetLength()) return false;
  for (int i = 0; i < GetLength(); ++i)
    if (mask_[i] && !other.mask_[i]) return false;
  return true;
}

CAvailability CAvailability::Intersect(const CAvailability& other) const {
  const int shorter = std::min(GetLength(), other.GetLength());
  // The result has the longer length with the tail left at 0, and takes its kind from this object,
  // whatever the other's kind.
  CAvailability result(kind_, std::max(GetLength(), other.GetLength()), 0);
  for (int i = 0; i < shorter; ++i) result.mask_[i] = mask_[i] && other.mask_[i] ? 1 : 0;
  return result;
}

CAvailability CAvailability::Union(const CAvailability& other) const {
  CAvailability result(kind_, mask_);
  result.mask_.resize(std::max(GetLength(), other.GetLength()), 0);
  for (int i = 0; i < other.GetLength(); ++i)
    if (other.mask_[i]) result.mask_[i] = 1;
  return result;
}

// With source 1 0 1 1, values a b c and this mask 0 0 1 1, out receives b and c. out and outMask
// must be other objects than values and source, because they are written before those are read.
template <class T>
bool CAvailability::Filter(const std::vector<T>& values, const CAvailability& source, std::vector<T>& out,
                           CAvailability& outMask) const {
  outMask = Intersect(source);
  out.clear();
  // Only as many values as there are: a short vector never makes the walk read past it.
  const int positions = std::min(source.GetCount(), static_cast<int>(values.size()));
  int position = 0;
  for (int item = 0; item < source.GetLength() && position < positions; ++item) {
    if (!source.mask_[item]) continue;
    if (item < outMask.GetLength() && outMask.mask_[item]) out.push_back(values[position]);
    // Steps on for every source item, kept or not, because values has an entry for each of them.
    ++position;
  }
  return true;
}

bool CAvailability::FilterValues(const std::vector<float>& values, const CAvailability& source,
                                 std::vector<float>& out, CAvailability& outMask) const {
  return Filter(values, source, out, outMask);
}

bool CAvailability::FilterLabels(const std::vector<TaggedLabel>& labels, const CAvailability& source,
                                 std::vector<TaggedLabel>& out, CAvailability& outMask) const {
  return Filter(labels, source, out, outMask);
}

}  // namespace grapher
