/*
 * Copies scores, labels and item choices from the project's solution into a diagram component and
 * turns them into aligned lists for drawing. Setup comes first: it stores the variables with masks
 * telling which items they cover. The rule and selection setters then narrow the choice, and
 * GetSelectedItems combines the masks afresh at each call. GetPlotData uses that result to pick
 * values, apply axis flips and attach labels and classes, and ComputeRanges derives the axis
 * ranges from the same data. Item numbers in project lists start at 1, while mask positions and
 * PlotData::items start at 0.
 */
#include "plots/PlotComponentOrd.h"

#include <cmath>
#include <numeric>

#include "graph/document/Diagram.h"
#include "plots/ComponentNames.h"
#include "plots/PieClasses.h"
#include "plots/RangeRules.h"
#include "plots/SolutionColumns.h"
#include "project/document/ProjectDoc.h"
#include "project/numeric/FormatText.h"
#include "project/numeric/NumberFormat.h"
#include "project/rules/InclusionRule.h"
#include "project/variables/VarFloat.h"
#include "project/variables/VarIndex.h"
#include "project/variables/VarLabels.h"

namespace graph::plots {

using grapher::CAvailability;
using grapher::SolInfo;

// The values are packed, so the source mask is needed to tell which item each one belongs to. The
// combined mask that FilterValues also returns is not needed here.
std::vector<float> SelectedValues(const CAvailability& selected, const CAvailability& source, const std::vector<float>& values) {
  std::vector<float> filtered;
  CAvailability both;
  selected.FilterValues(values, source, filtered, both);
  return filtered;
}

// Gives an empty list when the solution has no index for the kind; ClassesOfItems relies on that
// to choose its fallback numbering.
std::vector<int> ItemNumbersOfKind(const grapher::ProjectDoc& project, int kind) {
  const grapher::CVarIndex* index = IndexOfSet(project, LabelRowOfKind(kind));
  return index ? index->Values() : std::vector<int>();
}

// The subset is found by item number, so the full numbering must follow the order of the
// classification's items. With no project index and four classified items, the numbering becomes
// 1, 2, 3, 4.
grapher::CClassInfo ClassesOfItems(const grapher::CClassInfo& classification, const grapher::ProjectDoc* project,
                                   int itemKind, const grapher::CAvailability& items) {
  std::vector<int> numbers;
  items.GetIndices(numbers, true);
  std::vector<int> all;
  if (project) all = ItemNumbersOfKind(*project, itemKind);
  if (all.empty()) {
    all.resize(static_cast<std::size_t>(classification.GetItemCount()));
    std::iota(all.begin(), all.end(), 1);
  }
  grapher::CClassInfo classes;
  classes.CopySubset(classification, numbers, all);
  return classes;
}

// The sequence of calls is the stored layout, so moving or inserting a field changes the format.
// The kind is bounded to 0 to 3 because it indexes the project's per-kind lists.
void PlotComponentOrd::Serialize(Archive& ar) {
  PlotComponent::Serialize(ar);
  ar.IoBounded(itemKind, 0, 3);
  for (int* v : {&xVariable, &yVariable, &labelsVariable, &attributeVariable}) ar.Io(*v);
  ar.Io(horizontalTitle);
  ar.Io(verticalTitle);
  ar.Io(attributeName);
  ar.Io(tValueSet);
  ar.Io(activeTValueSet);
  ar.Io(circleVariable);
  for (CAvailability* a : {&labelItems, &xItems, &yItems, &attributeItems, &enforcedItems, &unsuppressedItems,
                           &groupSelection, &explicitSelection})
    a->Serialize(ar);
}

// The rules keep their own diagram pointer, so both must change together.
void PlotComponentOrd::SetDiagram(CDiagram* diagram) {
  rules.SetDiagram(diagram);
  diagram_ = diagram;
}

// Null without a diagram or when the request names no source project; callers test for it.
grapher::ProjectDoc* PlotComponentOrd::Project() const {
  return diagram_ ? diagram_->Request().sourceProject : nullptr;
}

// The settings are read at each call, so a flip acts on the next GetPlotData while the stored
// score variables keep their original signs.
bool PlotComponentOrd::HorizontalFlip() const {
  const grapher::ProjectDoc* project = Project();
  return project && project->GetInfo().settings.flipHorizontal;
}

bool PlotComponentOrd::VerticalFlip() const {
  const grapher::ProjectDoc* project = Project();
  return project && project->GetInfo().settings.flipVertical;
}

// Value i belongs to index number i, so a column and index of different lengths are refused with
// -1 and items is left untouched. A project exists only through a diagram, which makes diagram_
// valid at the last line.
int PlotComponentOrd::AddScoreVariable(int scoreSet, int axis, const std::string& variableName,
                                        CAvailability* items) {
  const grapher::ProjectDoc* project = Project();
  const grapher::CVarFloat* column = project ? ScoreColumn(*project, scoreSet, axis) : nullptr;
  const grapher::CVarIndex* index = project ? IndexOfSet(*project, scoreSet) : nullptr;
  if (!column || !index || column->Values().size() != index->Values().size()) return -1;
  if (items) *items = CAvailability(itemKind, *index);
  return diagram_->AddFloatVariable(*column, variableName, index);
}

// Returns true even without a project: the names, kind and code are then set, but the variables
// keep their earlier ids. Whether scores were found shows in xVariable and yVariable, not in the
// result.
bool PlotComponentOrd::Setup(const std::string& shortName_, const std::string& name_, int scoreSet, int hAxis,
                              int vAxis, int kind) {
  labelMode = 2;
  shortName = shortName_;
  name = name_;
  itemKind = kind;
  // The code follows from the short name, so the name must be assigned first. The attribute
  // components replace the code further down according to the display setting.
  componentCode = ComponentCodeOf(shortName);
  grapher::ProjectDoc* project = Project();
  if (!project || !diagram_) return true;
  const grapher::CProjectSettings& settings = project->GetInfo().settings;
  if (shortName == "StBi" || shortName == "EtBi") tValueSet = activeTValueSet = true;
  if (shortName == "PStBi" || shortName == "PEtBi") {
    tValueSet = true;
    activeTValueSet = false;
  }
  const PlotRequest& request = diagram_->Request();
  if (shortName == "EnvVAttr" || shortName == "PasVAttr") {
    const int display = shortName == "EnvVAttr" ? settings.environmentalAttributeDisplay : settings.supplementaryAttributeDisplay;
    componentCode = display == 0 ? kCodeVariableArrows : display == 1 ? kCodePoints : kUnsetCode;
  }
  // Circles belong to one explanatory variable, so the request's index is taken over only by the
  // two variable sets of the t-value biplots.
  if (tValueSet && (shortName == "EtBi" || shortName == "PEtBi")) circleVariable = request.explanatoryOrItemIndex;
  xVariable = AddScoreVariable(scoreSet, hAxis, shortName + ".HorAxis", &xItems);
  horizontalTitle = request.horizontalTitle;
  const SolInfo& sol = project->GetSolInfo();
  const bool samE = scoreSet == SolInfo::kSamE || scoreSet == SolInfo::kPassiveSamE;
  // When the sample set has too few axes, the vertical scores come from the kSamp set. With one
  // axis in the set and vAxis 1, the test 1 >= 1 holds and the second kSamp axis is used, while
  // the horizontal scores still come from the requested set.
  if (kind == kSamples && samE && vAxis >= sol.axesPerItem[scoreSet])
    yVariable = AddScoreVariable(SolInfo::kSamp, vAxis, shortName + ".VerAxis.Unconstr", &yItems);
  else
    yVariable = AddScoreVariable(scoreSet, vAxis, shortName + ".VerAxis", &yItems);
  verticalTitle = request.verticalTitles.empty() ? std::string() : request.verticalTitles.front();
  attributeName = request.attributeName;

  const int labelsId = LabelsIdOfKind(sol, kind);
  const auto* labels = dynamic_cast<const grapher::CVarLabels*>(project->GetSolution().GetVariable(labelsId));
  const grapher::CVarIndex* labelIndex = IndexOfSet(*project, LabelRowOfKind(kind));
  // Labels that do not match their index one to one are not taken. labelItems then stays as it
  // was, and if it is empty GetSelectedCount reports -1.
  if (labels && labelIndex && labels->Values().size() == labelIndex->Values().size()) {
    labelsVariable = diagram_->AddLabelsVariable(*labels, shortName + ".Labels", labelIndex);
    labelItems = CAvailability(kind, *labelIndex);
  }

  const grapher::CProjectInfo& info = project->GetInfo();
  // An index outside the list means that no classification is current; the component's own one is
  // then just told how many items there are.
  const int current = info.currentClassification[kind];
  if (current >= 0 && current < static_cast<int>(info.classifications[kind].size()))
    classification.Copy(*info.classifications[kind][current]);
  else
    classification.SetItemCount(static_cast<int>(ItemNumbersOfKind(*project, kind).size()));

  // The mask covers the longer of the label and score masks, so items known to either one start
  // out unsuppressed. Members are 1-based: member 3 clears flags[2], and numbers beyond n are
  // ignored.
  const int n = std::max(labelItems.GetLength(), xItems.GetLength());
  std::vector<std::uint8_t> flags(n, 1);
  for (int member : info.suppressed[kind].GetMembers())
    if (member >= 1 && member <= n) flags[member - 1] = 0;
  unsuppressedItems = CAvailability(kind, flags);
  std::vector<std::uint8_t> enforced;
  int length = 0;
  info.enforced[kind].GetMask(enforced, length);
  enforcedItems = CAvailability(kind, enforced);
  return true;
}

// The index set tells which item each value belongs to, so it must match the set the values were
// taken from. Returns false, adding no rule, without that index or a diagram.
bool PlotComponentOrd::AddRule(const std::vector<float>& values, int indexSet, const std::string& suffix,
                                bool absolute, float from, float to, bool invert, const std::string& indexName) {
  const grapher::ProjectDoc* project = Project();
  const grapher::CVarIndex* index = project ? IndexOfSet(*project, indexSet) : nullptr;
  if (!index || !diagram_) return false;
  return AddRangeRule(*diagram_, rules, values, *index,
                      RangeRule{suffix, shortName + suffix, indexName, absolute, from, to, invert});
}

// Reads one column of the set, so it also serves single-column sets such as the weights, with axis
// 0.
bool PlotComponentOrd::AddScoreRule(int scoreSet, const std::string& suffix, bool absolute, float from, float to,
                                     int axis) {
  const grapher::ProjectDoc* project = Project();
  const grapher::CVarFloat* column = project ? ScoreColumn(*project, scoreSet, axis) : nullptr;
  if (!column) return false;
  return AddRule(column->Values(), scoreSet, suffix, absolute, from, to, false, grapher::CInclusionRule::kRuleIndexName);
}

// Scores of -3 and 2 give -3; scores of 2 and -2 tie and give the vertical -2.
float LargerMagnitude(float horizontal, float vertical) {
  return std::fabs(horizontal) > std::fabs(vertical) ? horizontal : vertical;
}

bool PlotComponentOrd::AddMaxAbsScoreRule(int scoreSet, const std::string& suffix, bool absolute, float from,
                                           float to, int hAxis, int vAxis, bool invert) {
  const grapher::ProjectDoc* project = Project();
  const grapher::CVarFloat* h = project ? ScoreColumn(*project, scoreSet, hAxis) : nullptr;
  const grapher::CVarFloat* v = project ? ScoreColumn(*project, scoreSet, vAxis) : nullptr;
  if (!h || !v || h->Values().size() != v->Values().size()) return false;
  std::vector<float> values(h->Values().size());
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = LargerMagnitude(h->Values()[i], v->Values()[i]);
  return AddRule(values, scoreSet, suffix, absolute, from, to, invert, grapher::CInclusionRule::kRuleIndexName);
}

// Adds two rules, a minimum fit on the horizontal axis and a range for the fit in the plane of
// both axes. Fails before adding either one if the fits are missing or do not match the index.
bool PlotComponentOrd::AddFitRules(bool species, int hAxis, int vAxis) {
  const grapher::ProjectDoc* project = Project();
  std::vector<float> fitH, fitV, fit;
  if (!project || !project->GetItemFits(species ? 1 : 0, hAxis, vAxis, fitH, fitV, fit)) return false;
  const grapher::CProjectSettings& s = project->GetInfo().settings;
  const int set = species ? SolInfo::kCFit : SolInfo::kSqRL;
  const grapher::CVarIndex* index = IndexOfSet(*project, set);
  if (!index || index->Values().size() != fit.size()) return false;
  grapher::CVarFloat vertical;
  vertical.SetValues(fitV);
  diagram_->AddFloatVariable(vertical, shortName + ".FitV");
  const float minimum = species ? s.speciesMinAxisFit : s.sampleMinAxisFit;
  const auto& plane = species ? s.speciesFit : s.sampleFit;
  const bool h = AddRule(fitH, set, ".FitH", true, minimum, 1, false, "Fit Rule index");
  // The second AddRule stands before && h so that it runs even if the first rule failed.
  return AddRule(fit, set, ".Fit", true, plane[0], plane[1], false, "Fit Rule index") && h;
}

// Sized from the label and score masks, so it must follow Setup. For four items and the list {2},
// keepListed gives 0, 1, 0, 0 and its opposite gives 1, 0, 1, 1.
void PlotComponentOrd::SetGroupSelection(const std::vector<int>& items, bool keepListed) {
  const int n = std::max(labelItems.GetLength(), xItems.GetLength());
  std::vector<std::uint8_t> flags(n, keepListed ? 0 : 1);
  for (int item : items)
    if (item >= 1 && item <= n) flags[item - 1] = keepListed ? 1 : 0;
  groupSelection = CAvailability(itemKind, flags);
}

// The mask ends at the highest listed item: {2, 5} gives five flags. An empty list gives a mask
// with nothing set, which ChosenItems treats as no restriction.
void PlotComponentOrd::SetExplicitSelection(const std::vector<int>& items) {
  int n = 0;
  for (int item : items) n = std::max(n, item);
  std::vector<std::uint8_t> flags(n, 0);
  for (int item : items)
    if (item >= 1) flags[item - 1] = 1;
  explicitSelection = CAvailability(itemKind, flags);
}

// The drawable mask is applied last, so enforcing an item cannot bring back one that the drawing
// cannot show.
CAvailability PlotComponentOrd::GetSelectedItems() const {
  const CAvailability chosen = ChosenItems();
  return drawable_.GetLength() > 0 ? chosen.Intersect(drawable_) : chosen;
}

// The order of the steps is the precedence of the choices. Suppression, rules and the explicit
// selection come before the union with enforced items, so enforcing overrides them; the masks
// after it hold for enforced items too, since an item without scores or labels cannot be plotted.
CAvailability PlotComponentOrd::ChosenItems() const {
  CAvailability selected = unsuppressedItems;
  for (const auto& rule : rules.Rules()) {
    std::vector<std::uint8_t> mask;
    // A rule that cannot deliver a mask is passed over rather than excluding everything.
    if (diagram_ && rule->GetInclusionMask(mask, *diagram_)) selected = selected.Intersect(CAvailability(itemKind, mask));
  }
  if (explicitSelection.GetCount() > 0) selected = selected.Intersect(explicitSelection);
  selected = selected.Union(enforcedItems);
  selected = selected.Intersect(labelItems).Intersect(xItems).Intersect(yItems);
  if (attributeVariable >= 0) selected = selected.Intersect(attributeItems);
  // Tested by length, unlike the explicit selection: a group mask with no item set still applies
  // and leaves nothing. That is how a centroid component without nominal variables ends up empty.
  if (groupSelection.GetLength() > 0) selected = selected.Intersect(groupSelection);
  return selected;
}

int PlotComponentOrd::GetSelectedCount() const {
  if (labelItems.GetLength() == 0) return -1;
  return GetSelectedItems().GetCount();
}

// Returns true even when nothing could be read, so callers must look at the lists. The flips
// change the copies in data, not the diagram's variables.
bool PlotComponentOrd::GetPlotData(PlotData& data) const {
  const CAvailability selected = GetSelectedItems();
  std::vector<float> values;
  data = PlotData();
  if (diagram_ && diagram_->GetFloatValues(xVariable, values)) data.x = SelectedValues(selected, xItems, values);
  if (diagram_ && diagram_->GetFloatValues(yVariable, values)) data.y = SelectedValues(selected, yItems, values);
  if (attributeVariable >= 0 && diagram_ && diagram_->GetFloatValues(attributeVariable, values))
    data.attribute = SelectedValues(selected, attributeItems, values);
  std::vector<grapher::TaggedLabel> labels;
  CAvailability both;
  if (diagram_ && diagram_->GetLabels(labelsVariable, labels)) selected.FilterLabels(labels, labelItems, data.labels, both);
  if (HorizontalFlip())
    for (float& v : data.x) v = -v;
  if (VerticalFlip())
    for (float& v : data.y) v = -v;
  selected.GetIndices(data.items, false);
  // Every list holds one value per selected item; a damaged diagram that lacks some gives none.
  const std::size_t n = data.items.size();
  if (data.x.size() != n || data.y.size() != n) {
    data.x.clear();
    data.y.clear();
    data.items.clear();
  }
  // Missing or mismatched labels become blank ones, which lets drawing code index labels by item
  // without checking.
  if (data.labels.size() != data.items.size()) data.labels.assign(data.items.size(), grapher::TaggedLabel());
  data.classes = ClassesOfItems(classification, Project(), itemKind, selected);
  return true;
}

// Uses the selected and flipped values, so it has to run again after a change of selection or
// flip.
bool PlotComponentOrd::ComputeRanges() {
  PlotData data;
  GetPlotData(data);
  ranges.horizontal.Compute(data.x);
  ranges.vertical.Compute(data.y);
  return true;
}

// Mode 1 adds 1 because items are 0-based: item 0 is labelled "1". Other modes than 0, 1 and 3
// leave the texts alone and still return true.
bool FormatPlotLabels(PlotData& data, int labelMode) {
  if (labelMode == 0) return false;
  if (labelMode == 1) {
    for (std::size_t i = 0; i < data.labels.size() && i < data.items.size(); ++i)
      data.labels[i].SetText(grapher::Format("%i", data.items[i] + 1));
  } else if (labelMode == 3) {
    // One format is derived from the whole attribute list, so the labels of a plot share it.
    const std::string format = grapher::GetValueFormat(data.attribute);
    for (std::size_t i = 0; i < data.labels.size() && i < data.attribute.size(); ++i)
      data.labels[i].SetText(grapher::Format(format.c_str(), static_cast<double>(data.attribute[i])));
  }
  return true;
}

// The pie flag is added only after the slice items were found; on failure the display code is
// unchanged. Calling it again is harmless, as the flag is combined with a bitwise or.
bool PlotComponentOrd::SetupPies(int hAxis, int vAxis, grapher::CClassInfo& classes, CAvailability& slices) {
  const grapher::ProjectDoc* project = Project();
  if (!project || !DrawsPies(*this) || !PieSliceItems(Host(), *project, itemKind, hAxis, vAxis, classes, slices))
    return false;
  displayCode |= kPies;
  return true;
}

bool PlotComponentOrd::FormatLabels(PlotData& data) const { return FormatPlotLabels(data, labelMode); }

}  // namespace graph::plots
