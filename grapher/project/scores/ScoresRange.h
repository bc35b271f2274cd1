#pragma once
// The extent, mean and count of one axis's scores of a plot component, and the factor by which
// they are multiplied when drawn.
#include <vector>

namespace grapher {

class Archive;

class ScoresRange {
 public:
  virtual ~ScoresRange() = default;

  // valid := true; false for no values (the rest unchanged).
  bool Compute(const std::vector<float>& values);
  bool SetLimits(float minimum, float maximum);
  float SetScale(float scale);
  void Update(float value);
  // valid as a word (loads as valid only when the word is 1), minimum, maximum, mean, count, scale.
  void Serialize(Archive& archive);

  bool IsValid() const { return valid_; }
  float GetMinimum() const { return minimum_; }
  float GetMaximum() const { return maximum_; }
  float GetMean() const { return mean_; }
  int GetCount() const { return count_; }
  float GetScale() const { return scale_; }

 private:
  bool valid_ = false;
  float minimum_ = 0;
  float maximum_ = 0;
  float mean_ = 0;
  int count_ = 0;
  float scale_ = 1.0f;
};

// A plot component's two ranges: horizontal first, vertical second.
struct ScoresRangePair {
  ScoresRange horizontal;
  ScoresRange vertical;
};

}  // namespace grapher
