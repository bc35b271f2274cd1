#pragma once
// Which items of a kind are present or chosen: one byte per item, non-zero when available.
// The position of an available item is its rank among the available items, from 0.
#include <cstdint>
#include <vector>

#include "project/archive/SerialObject.h"
#include "project/TaggedLabel.h"

namespace grapher {

class CVarIndex;

class CAvailability : public SerialObject {
 public:
  CAvailability();
  CAvailability(int kind, int n, std::uint8_t fill);
  CAvailability(int kind, std::vector<std::uint8_t> mask);
  // From 1-based item numbers: as long as the largest number, with those items set. Numbers
  // below 1 are passed over.
  CAvailability(int kind, const CVarIndex& items);
  CAvailability(const CAvailability&) = default;
  CAvailability& operator=(const CAvailability&) = default;

  static const SerialClass& Class();
  const SerialClass& GetRuntimeClass() const override { return Class(); }
  // The kind, then the mask as a count and one word 1 or 0 per item.
  void Serialize(Archive& archive) override;
  // The mask alone, as the project file stores its data files' sample masks.
  static void SerializeMask(Archive& archive, std::vector<std::uint8_t>& mask);

  int GetKind() const { return kind_; }
  const std::vector<std::uint8_t>& GetMask() const { return mask_; }
  int GetLength() const { return static_cast<int>(mask_.size()); }

  int GetCount() const;
  int GetItemAt(int position) const;
  int GetPosition(int item, bool zeroBased) const;
  void GetIndices(std::vector<int>& out, bool oneBased) const;
  bool IsSubsetOf(const CAvailability& other) const;

  CAvailability Intersect(const CAvailability& other) const;
  CAvailability Union(const CAvailability& other) const;

  // values are aligned with the available items of source; out receives those of the items
  // that are also available here, outMask the intersection.
  bool FilterValues(const std::vector<float>& values, const CAvailability& source, std::vector<float>& out,
                    CAvailability& outMask) const;
  bool FilterLabels(const std::vector<TaggedLabel>& labels, const CAvailability& source, std::vector<TaggedLabel>& out,
                    CAvailability& outMask) const;

 private:
  template <class T>
  bool Filter(const std::vector<T>& values, const CAvailability& source, std::vector<T>& out,
              CAvailability& outMask) const;

  int kind_ = 1;
  std::vector<std::uint8_t> mask_;
};

}  // namespace grapher
