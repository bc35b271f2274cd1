#pragma once
// A variable of real values: scores, measurements, statistics.
#include "project/variables/Variable.h"

namespace grapher {

class CVarFloat : public SerialVariable<float> {
 public:
  CVarFloat() : SerialVariable<float>("Variable", kFloat) {}
  // n values of 0.
  CVarFloat(std::string name, int n) : SerialVariable<float>(std::move(name), kFloat) { SetSize(n); }
  static const SerialClass& Class();
  const SerialClass& GetRuntimeClass() const override { return Class(); }
  int GetType() const override { return kFloat; }
  std::unique_ptr<VarBase> Clone() const override { return CloneAs<CVarFloat>(); }

  // Statistics of the values taking part: all, or with a mask the first n values where n is the
  // number of mask bytes equal to 1 (the variable then holds the available items' values). False
  // when no value takes part.
  bool GetStatistics(float& mean, float& minimum, float& maximum, float& sd, float& lowerQuartile,
                     float& upperQuartile, float& median, const std::vector<unsigned char>* mask = nullptr) const;
  // Bin counts over a nice range of the values; false for fewer than 4 values or 1 distinct value.
  bool GetHistogram(float& low, float& high, std::vector<int>& counts,
                    const std::vector<unsigned char>* mask = nullptr) const;

 private:
  int CountTakingPart(const std::vector<unsigned char>* mask) const;
};

}  // namespace grapher
