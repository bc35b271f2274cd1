/*
 * Gathers the values the inclusion rules are judged by from a project's solution. Each rule is
 * filled independently: where its source values are missing, its entry stays empty rather than
 * becoming zeros, which would look like real values. Item rules take fits and scaled weights,
 * while variable rules reduce two axes to one value per variable.
 */
#include "project/settings/RuleData.h"

#include <algorithm>
#include <cmath>

#include "project/imports/SolInfo.h"
#include "project/selections/GroupRules.h"
#include "project/selections/SelectionProject.h"
#include "project/variables/VarCollection.h"

namespace grapher {
namespace {

// Positions in SolInfo's variablesPerItem, whose entries list the solution variables belonging to
// each item.
constexpr int kRuleSpeciesWeights = 22;  // "Spec.W"
constexpr int kRuleSampleWeights = 24;   // "Samp.W"
constexpr int kTValues = 7;
constexpr int kCorrelations = 10;
constexpr int kPassiveTValues = 15;
constexpr int kPassiveCorrelations = 18;

// Only the first variable listed for the item is read, as weights do not depend on the axes.
RuleValues Weights(const SelectionProject& project, int item) {
  const auto& ids = project.GetSolInfo().variablesPerItem[static_cast<std::size_t>(item)];
  std::vector<float> values;
  if (ids.empty() || !project.GetSolution().GetFloatValues(ids.front(), values)) return std::nullopt;
  return RelativeWeights(std::move(values));
}

// Axes are 0-based positions in the section's list, so axes 0 and 2 need at least three variables
// there. The size and sign checks must precede the indexing.
RuleValues LargerOfAxes(const SelectionProject& project, int section, int horizontal, int vertical) {
  const auto& ids = project.GetSolInfo().variablesPerItem[static_cast<std::size_t>(section)];
  if (static_cast<int>(ids.size()) <= std::max(horizontal, vertical) || std::min(horizontal, vertical) < 0)
    return std::nullopt;
  std::vector<float> h, v;
  if (!project.GetSolution().GetFloatValues(ids[static_cast<std::size_t>(horizontal)], h) ||
      !project.GetSolution().GetFloatValues(ids[static_cast<std::size_t>(vertical)], v))
    return std::nullopt;
  // The sign survives the choice: -0.8 and 0.5 give -0.8. On equal magnitudes the vertical axis
  // wins, and a longer vector's surplus is dropped.
  std::vector<float> out;
  for (std::size_t i = 0; i < h.size() && i < v.size(); ++i)
    out.push_back(std::fabs(h[i]) > std::fabs(v[i]) ? h[i] : v[i]);
  return out;
}

}  // namespace

// Weights 2, 8 and 4 become 0.25, 1 and 0.5.
RuleValues RelativeWeights(std::vector<float> weights) {
  if (weights.empty()) return std::nullopt;
  const float largest = *std::max_element(weights.begin(), weights.end());
  // Written as a negation so that a NaN maximum is turned away too, along with a division by zero.
  if (!(largest > 0)) return std::nullopt;
  for (float& w : weights) w /= largest;
  return weights;
}

ItemRuleData GetItemRuleData(const SelectionProject& project, int analysisType, int horizontal, int vertical) {
  ItemRuleData data;
  // These buffers serve both calls, so the species results are copied out before the sample call
  // reuses them.
  std::vector<float> fitA, fitB, fitBoth;
  if (project.GetItemFits(1, horizontal, vertical, fitA, fitB, fitBoth)) {
    data.speciesAxisFit = fitA;
    data.speciesFit = fitBoth;
  }
  if (project.GetItemFits(0, horizontal, vertical, fitA, fitB, fitBoth)) {
    data.sampleAxisFit = fitA;
    data.sampleFit = fitBoth;
  }
  if (analysisType >= 4) {
    data.speciesWeights = Weights(project, kRuleSpeciesWeights);
    data.sampleWeights = Weights(project, kRuleSampleWeights);
  }
  data.speciesItems = rules::ItemsOfType(project, 0).size();
  data.sampleItems = rules::ItemsOfType(project, 1).size();
  return data;
}

// The initialisers follow the field order of VariableRuleData, correlations ahead of t-values for
// each kind; all are the same type, so a swap would compile unnoticed.
VariableRuleData GetVariableRuleData(const SelectionProject& project, int horizontal, int vertical) {
  return {LargerOfAxes(project, kCorrelations, horizontal, vertical),
          LargerOfAxes(project, kTValues, horizontal, vertical),
          LargerOfAxes(project, kPassiveCorrelations, horizontal, vertical),
          LargerOfAxes(project, kPassiveTValues, horizontal, vertical)};
}

}  // namespace grapher
