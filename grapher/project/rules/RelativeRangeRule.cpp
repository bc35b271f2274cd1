/*
 * Selects values by their position within the values' extent, with the lowest at 0 and the highest
 * at 100. SetValues and SetRange both end in the virtual PrepareTransform, which sets scale_ and
 * offset_; Passes applies them for GetFlags and CountIncluded. A negative scale_ means unprepared,
 * and those two then give no flags and a count of 0.
 */
#include "project/rules/RelativeRangeRule.h"

#include <algorithm>
#include <cmath>

#include "project/archive/Archive.h"
#include "project/numeric/ValueScale.h"

namespace grapher {

const SerialClass& CIRInRelativeRange::Class() {
  static const SerialClass serialClass{"CIRInRelativeRange", 256, [] { return std::make_unique<CIRInRelativeRange>(); },
                                       &CInclusionRule::Class()};
  return serialClass;
}

bool CIRInRelativeRange::SetValues(const std::vector<float>* values, int valueVarId, int indexVarId, int key) {
  if (CInclusionRule::SetValues(values, valueVarId, indexVarId, key) && PrepareTransform()) return true;
  scale_ = -1;
  return false;
}

bool CIRInRelativeRange::SetRange(float from, float to, bool inverted) {
  from_ = from;
  to_ = to;
  inverted_ = inverted;
  // The range must be stored first, since the tolerance is computed from it.
  return PrepareTransform();
}

bool CIRInRelativeRange::PrepareTransform() {
  if (!values_ || values_->empty()) {
    scale_ = -1;
    return false;
  }
  const auto [low, high] = std::minmax_element(values_->begin(), values_->end());
  SetToleranceFromRange();
  // Values whose spread is rounding of their magnitude are constant, in any units.
  if (!NegligibleRange(*low, *high)) {
    // Values from 20 to 70 give scale 2 and offset -40, so 45 maps to 50.
    scale_ = 100 / (*high - *low);
    offset_ = -*low * scale_;
    constant_ = false;
  } else {
    // Every constant value maps to 100, so it passes a range whose upper limit is 100. Scale 0
    // still counts as prepared.
    scale_ = 0;
    offset_ = 100;
    constant_ = true;
  }
  return true;
}

bool CIRInRelativeRange::Passes(float value) const {
  const float t = value * scale_ + offset_;
  // The range 0..100 has a tolerance of 0.001. Inversion flips the widened test, so a value barely
  // past a limit fails an inverted rule.
  const bool within = from_ - tolerance_ <= t && t <= to_ + tolerance_;
  return within != inverted_;
}

bool CIRInRelativeRange::GetFlags(int count, std::vector<std::uint8_t>& flags) const {
  if (scale_ < 0 || !values_ || count != static_cast<int>(values_->size())) return false;
  flags.resize(count);
  for (int i = 0; i < count; ++i) flags[i] = Passes((*values_)[i]) ? 1 : 0;
  return true;
}

int CIRInRelativeRange::CountIncluded() const {
  if (scale_ < 0 || !values_) return 0;
  return static_cast<int>(std::count_if(values_->begin(), values_->end(), [this](float v) { return Passes(v); }));
}

std::unique_ptr<CInclusionRule> CIRInRelativeRange::Clone() const { return CloneAs<CIRInRelativeRange>(); }

// The base part comes first, then the fields in stored order. LoadValues does not prepare the
// transform, so the stored scale and offset stay in force after it.
void CIRInRelativeRange::Serialize(Archive& archive) {
  CInclusionRule::Serialize(archive);
  float scale = scale_, offset = offset_, from = from_, to = to_;
  std::int32_t constant = constant_ ? 1 : 0;
  std::int32_t inverted = inverted_ ? 1 : 0;
  archive.Io(scale);
  archive.Io(offset);
  archive.Io(from);
  archive.Io(to);
  archive.Io(constant);
  archive.Io(inverted);
  if (archive.IsStoring()) return;
  scale_ = scale;
  offset_ = offset;
  from_ = from;
  to_ = to;
  constant_ = constant == 1;
  inverted_ = inverted == 1;
  // The tolerance is not stored, so it is derived again from the loaded range.
  SetToleranceFromRange();
}

void CIRInRelativeRange::SetToleranceFromRange() { tolerance_ = std::fabs(to_ - from_) * 0.00001f; }

}  // namespace grapher
