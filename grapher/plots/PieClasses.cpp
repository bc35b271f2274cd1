/*
 * Chooses the slices of pie symbols: for plotted samples the slices are species, for plotted
 * species they are samples. PieSliceItems starts from the items in the species data and narrows
 * that set step by step, by suppression, chosen group, fit and weight, then copies the classes of
 * the items that remain. Nothing is written to classes or slices until the last check that can
 * return false has passed, so a refused request leaves the caller's objects as they were.
 */
#include "plots/PieClasses.h"

#include <numeric>

#include "graph/plotbase/PlotComponent.h"
#include "graph/services/ShellServices.h"
#include "plots/PlotComponentOrd.h"
#include "plots/SolutionColumns.h"
#include "project/document/ProjectDoc.h"
#include "project/rules/AbsoluteRangeRule.h"
#include "project/rules/RelativeRangeRule.h"
#include "project/variables/VarFloat.h"
#include "project/variables/VarIndex.h"

namespace graph::plots {

using grapher::CAvailability;
using grapher::SolInfo;

namespace {

// The items of a kind whose value in a solution column passes a range rule; the values pair with
// the column's item-index variable.
CAvailability ItemsPassingRange(const grapher::ProjectDoc& project, int kind, int set, const std::vector<float>& values,
                                grapher::CIRInRelativeRange&& rule, float from, float to) {
  // The column's rows need not be the item numbers, so this variable says which item each value
  // belongs to.
  const grapher::CVarIndex* index = IndexOfSet(project, set);
  std::vector<std::uint8_t> flags;
  rule.SetValues(&values, -1, -1, 0);
  rule.SetRange(from, to, false);
  // The length test comes before the loop because flags and index values are paired by position.
  // If the column cannot be judged, the result is built with a count of 0 rather than leaving the
  // selection unfiltered.
  if (!index || index->Values().size() != values.size() || !rule.GetFlags(static_cast<int>(values.size()), flags))
    return CAvailability(kind, 0, 0);
  std::vector<std::uint8_t> mask;
  // Item numbers are 1-based and may have gaps, so the mask grows to the highest number seen and
  // the gaps stay 0. Index values 2, 5 with flags 1, 0 give the mask 0, 1, 0, 0, 0. If a number
  // occurs twice, the later row decides.
  for (std::size_t i = 0; i < flags.size(); ++i) {
    const int item = index->Values()[i];
    if (item < 1) continue;
    if (item > static_cast<int>(mask.size())) mask.resize(item, 0);
    mask[item - 1] = flags[i];
  }
  return CAvailability(kind, mask);
}

}  // namespace

bool DrawsPies(const PlotComponent& component) {
  // The pie bit is masked out first, so a component is judged the same whether or not its pies are
  // already switched on.
  const int display = component.displayCode & ~PlotComponent::kPies;
  return display == PlotComponent::kSymbols || (display == PlotComponent::kAttributeModel && !component.GetModel());
}

bool PieSliceItems(const PlotHost& host, const grapher::ProjectDoc& project, int itemKind, int hAxis, int vAxis,
                   grapher::CClassInfo& classes, CAvailability& slices) {
  using Kind = PlotComponentOrd::ItemKind;
  if (itemKind != Kind::kSpecies && itemKind != Kind::kSamples) return false;
  const grapher::CVarCollection* species = project.GetDataCollection(0);
  // The species are counted by asking for successive positions until one fails; id and
  // variableName only receive output. Without a species collection the count stays 0 and the
  // function returns false.
  int speciesCount = 0, id = 0;
  std::string variableName;
  while (species && species->GetFloatVariableAt(speciesCount, id, variableName)) ++speciesCount;
  if (speciesCount < 1) return false;
  const bool samples = itemKind == Kind::kSamples;
  const int other = samples ? Kind::kSpecies : Kind::kSamples;
  const grapher::CProjectInfo& info = project.GetInfo();
  const grapher::CProjectSettings& s = info.settings;
  if (!(samples ? s.samplePies : s.speciesPies)) return false;
  // The classification belongs to the kind that makes the slices, not to the plotted kind. Both
  // ends of the index are tested because it is used below to fetch the chosen classification.
  const int current = info.currentClassification[other];
  if (current < 0 || current >= static_cast<int>(info.classifications[other].size())) {
    host.ShowMessage(samples ? "No species classification active!\r\nCannot plot sample pie symbols!"
                             : "No sample classification active!\r\nCannot plot species pie symbols!");
    return false;
  }
  slices = samples ? CAvailability(other, speciesCount, 1) : CAvailability(other, project.GetDataSampleMask(0));

  // Enforcing outranks suppressing, but only within the starting set. With items 1 to 4,
  // suppressed 2 and 3, enforced 3 and 9, suppression leaves 1 and 4, and enforcing brings back 3
  // but not 9.
  std::vector<std::uint8_t> flags(slices.GetLength(), 1);
  for (int member : info.suppressed[other].GetMembers())
    if (member >= 1 && member <= static_cast<int>(flags.size())) flags[member - 1] = 0;
  std::vector<std::uint8_t> enforced;
  int length = 0;
  info.enforced[other].GetMask(enforced, length);
  slices = slices.Intersect(CAvailability(other, flags)).Union(CAvailability(other, enforced).Intersect(slices));
  // Group, fit and weight limits come after the enforced items are added, so enforced items must
  // pass them too. Without a chosen group this step is skipped.
  if (const grapher::ObjectsGroup* group = project.GetChosenGroup(other)) {
    std::vector<std::uint8_t> members(slices.GetLength(), 0);
    for (int member : group->GetMembers())
      if (member >= 1 && member <= static_cast<int>(members.size())) members[member - 1] = 1;
    slices = slices.Intersect(CAvailability(other, members));
  }

  const bool speciesSlices = other == Kind::kSpecies;
  std::vector<float> fitH, fitV, fit;
  // When the project has no item fits to give, the fit limits are skipped and the selection stays
  // as it is.
  if (project.GetItemFits(speciesSlices ? 1 : 0, hAxis, vAxis, fitH, fitV, fit)) {
    const int set = speciesSlices ? SolInfo::kCFit : SolInfo::kSqRL;
    const auto& plane = speciesSlices ? s.speciesFit : s.sampleFit;
    const float minimum = speciesSlices ? s.speciesMinAxisFit : s.sampleMinAxisFit;
    slices = slices.Intersect(ItemsPassingRange(project, other, set, fit, grapher::CIRInAbsoluteRange(), plane[0], plane[1]))
                 .Intersect(ItemsPassingRange(project, other, set, fitH, grapher::CIRInAbsoluteRange(), minimum, 1));
  }
  // The settings hold weight limits as fractions while the relative rule is given percentages, so
  // 0.25 is passed as 25. A solution without the weight column leaves the selection unchanged.
  if (project.GetConInfo().analysisType > 3) {
    const int set = speciesSlices ? 22 : 24;  // the species and sample weights
    const auto& limits = speciesSlices ? s.speciesW : s.sampleW;
    if (const grapher::CVarFloat* weights = ScoreColumn(project, set, 0))
      slices = slices.Intersect(ItemsPassingRange(project, other, set, weights->Values(), grapher::CIRInRelativeRange(),
                                                  limits[0] * 100, limits[1] * 100));
  }

  // The numbers are 1-based, like those in `all`, which tells CopySubset the item number at each
  // position of the chosen classification. If the project lists no numbers, positions serve
  // instead: three items become 1, 2, 3.
  std::vector<int> numbers;
  slices.GetIndices(numbers, true);
  std::vector<int> all = ItemNumbersOfKind(project, other);
  const grapher::CClassInfo& chosen = *info.classifications[other][current];
  if (all.empty()) {
    all.resize(static_cast<std::size_t>(chosen.GetItemCount()));
    std::iota(all.begin(), all.end(), 1);
  }
  // The copied classes follow the order of the slice items; PieValues pairs the two by position.
  classes.CopySubset(chosen, numbers, all);
  return true;
}

}  // namespace graph::plots
