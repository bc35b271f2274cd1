#pragma once
// The permutation-design dialogue: how the samples of a test may be permuted (from a file,
// freely, restricted, within blocks defined by covariables), the seeds of the random
// numbers and the leverage correction. Fills engine.permutation.design, writes the answer
// lines and describes the design in the print file.
#include <span>

#include "Engine.h"
#include "Label.h"

namespace engine {

struct DesignSamples {
  int n = 0;                           // active samples
  std::span<const int> sampleNumbers;  // per active sample, its number in the data file
};

// The covariables that may define blocks, in their current order.
struct DesignCovariables {
  std::span<const int> numbers;  // as read
  std::span<const datafile::Label> labels;
  std::span<const double> values;  // column after column, covariable k's value of sample i at i + k * rows
  int rows = 0;
  int count() const { return static_cast<int>(numbers.size()); }
};

// When a design is already specified (nblock > 0) only the seeds may be asked. The options
// word becomes -1 (leverage correction) after the seeds "1 1", 0 after other seeds.
void permDlg(Engine& engine, int& optionsWord, const DesignSamples& samples, const DesignCovariables& covariables);

}  // namespace engine
