#pragma once
// An inclusion rule whose range is in per cent of the values' extent: a value v maps to
// v * scale + offset (0..100) and passes within from..to, or outside it when inverted.
#include "project/rules/InclusionRule.h"

namespace grapher {

class CIRInRelativeRange : public CInclusionRule {
 public:
  using CInclusionRule::CInclusionRule;
  static const SerialClass& Class();
  const SerialClass& GetRuntimeClass() const override { return Class(); }
  void Serialize(Archive& archive) override;

  bool SetValues(const std::vector<float>* values, int valueVarId, int indexVarId, int key) override;
  int CountIncluded() const override;
  bool GetFlags(int count, std::vector<std::uint8_t>& flags) const override;
  std::unique_ptr<CInclusionRule> Clone() const override;
  virtual bool SetRange(float from, float to, bool inverted);
  // Prepares the transform from the values; false (unprepared) without values.
  virtual bool PrepareTransform();

  float GetTo() const { return to_; }
  bool IsInverted() const { return inverted_; }
  float GetScale() const { return scale_; }

 protected:
  // A new rule of that class with this range and transform, but no variables or values.
  template <class Rule>
  std::unique_ptr<CInclusionRule> CloneAs() const {
    auto clone = std::make_unique<Rule>();
    clone->to_ = to_;
    clone->from_ = from_;
    clone->offset_ = offset_;
    clone->scale_ = scale_;
    clone->constant_ = constant_;
    clone->inverted_ = inverted_;
    clone->tolerance_ = tolerance_;
    return clone;
  }
  bool Passes(float value) const;
  // A value within a 1e-5 share of the range beyond its limits passes: limits typed as the
  // values show them keep the values at the limits, in any units.
  void SetToleranceFromRange();

  float to_ = 100;
  float from_ = 0;
  float offset_ = 0;
  float scale_ = -1;  // negative: the transform is not prepared
  bool constant_ = false;
  bool inverted_ = false;
  float tolerance_ = 0;
};

}  // namespace grapher
