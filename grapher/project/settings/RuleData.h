#pragma once
// The per-item values the inclusion-rule pages count with, for the plotted pair of axes: fits
// and relative weights of species and samples, and the larger-magnitude correlation and
// t-value of each environmental and supplementary variable. An absent vector means the rule
// cannot be judged.
#include <cstddef>
#include <optional>
#include <vector>

namespace grapher {

class SelectionProject;

using RuleValues = std::optional<std::vector<float>>;

struct ItemRuleData {
  RuleValues speciesAxisFit, speciesFit, speciesWeights;
  RuleValues sampleAxisFit, sampleFit, sampleWeights;
  // The items of each kind: without values for any rule, every one of them passes.
  std::size_t speciesItems = 0, sampleItems = 0;
};

struct VariableRuleData {
  RuleValues envCorE, envTVal, pasCorE, pasTVal;
};

// Weights divided by the largest; none when no weight is above 0.
RuleValues RelativeWeights(std::vector<float> weights);
// analysisType: the CON file's method code (weights exist from 4, the unimodal methods).
ItemRuleData GetItemRuleData(const SelectionProject& project, int analysisType, int horizontal, int vertical);
VariableRuleData GetVariableRuleData(const SelectionProject& project, int horizontal, int vertical);

}  // namespace grapher
