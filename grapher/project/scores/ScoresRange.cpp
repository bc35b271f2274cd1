/*
 * Compute derives everything but the scale from a list of values, while SetLimits and Update move
 * only the limits, so mean and count stay those of the last Compute. The scale is merely kept
 * here; the limits stay unscaled.
 */
#include "project/scores/ScoresRange.h"

#include "project/archive/Archive.h"

namespace grapher {

bool ScoresRange::Compute(const std::vector<float>& values) {
  valid_ = true;
  count_ = static_cast<int>(values.size());
  if (values.empty()) return false;
  // Both limits start at a real value, so Update only has to widen them. Starting from 0, the
  // values 3 and 5 would give a minimum of 0.
  minimum_ = maximum_ = values[0];
  double sum = 0;
  for (float v : values) {
    Update(v);
    sum += v;
  }
  mean_ = static_cast<float>(sum / count_);
  return true;
}

bool ScoresRange::SetLimits(float minimum, float maximum) {
  valid_ = true;
  minimum_ = minimum;
  maximum_ = maximum;
  return true;
}

float ScoresRange::SetScale(float scale) {
  const float previous = scale_;
  scale_ = scale;
  return previous;
}

void ScoresRange::Update(float value) {
  if (value < minimum_)
    minimum_ = value;
  else if (value > maximum_)
    maximum_ = value;
}

void ScoresRange::Serialize(Archive& archive) {
  std::int32_t validWord = valid_ ? 1 : 0;
  archive.Io(validWord);
  float minimum = minimum_, maximum = maximum_, mean = mean_, scale = scale_;
  std::int32_t count = count_;
  archive.Io(minimum);
  archive.Io(maximum);
  archive.Io(mean);
  archive.Io(count);
  archive.Io(scale);
  valid_ = validWord == 1;
  minimum_ = minimum;
  maximum_ = maximum;
  mean_ = mean;
  count_ = count;
  scale_ = scale;
}

}  // namespace grapher
