/*
 * Holds what the XY components share: copies of the plotted variables in the diagram, the items
 * each copy covers, and the masks and rules that choose among them. Setup fills these from the
 * plot request and the project, and may transform the copied values. GetEffectiveAvailability then
 * combines masks and rules at each call, and GatherData uses the result to cut values, labels and
 * classes to one aligned list of items. SetDiagram must come before Setup, since both the diagram
 * and the project are reached through it.
 */
#include "plots/xy/components/PlotComponentXY.h"

#include <algorithm>
#include <cmath>

#include "graph/document/Diagram.h"
#include "graph/services/ShellServices.h"
#include "plots/PieClasses.h"
#include "plots/PlotDialogs.h"
#include "plots/RangeRules.h"
#include "plots/SolutionColumns.h"
#include "plots/xy/components/VariableCopy.h"
#include "plots/xy/contents/PlotContentsXY.h"
#include "plots/xy/items/PlotValueTransform.h"
#include "project/document/ProjectDoc.h"
#include "project/ProjectLog.h"
#include "project/rules/InclusionRule.h"
#include "project/variables/VarFloat.h"
#include "project/variables/VarIndex.h"
#include "project/variables/VarLabels.h"

namespace graph::plots {

using grapher::CAvailability;

namespace {

// The kind indexes the array unchecked, so it must be 0 to 3; Setup tests this before the call.
const char* KindLabel(int kind) {
  static constexpr const char* kLabels[4] = {"Species", "Samples", "Env.variables", "Pas.variables"};
  return kLabels[kind];
}

bool AllFinite(const std::vector<float>& v) {
  return std::all_of(v.begin(), v.end(), [](float x) { return std::isfinite(x); });
}

}  // namespace

// One pass serves storing and loading, so the order of these calls is the stored layout, and
// moving a field makes saved diagrams unreadable.
void PlotComponentXY::Serialize(Archive& ar) {
  PlotComponent::Serialize(ar);
  for (grapher::CAvailability* a : {&enforcedItems, &labelItems, &unsuppressedItems, &xItems, &yItems, &attributeItems,
                                    &explicitSelection})
    a->Serialize(ar);
  for (int* v : {&attributeVariable, &horizontalVariable, &verticalVariable, &labelsVariable}) ar.Io(*v);
  // The bound matters because itemKind later indexes per-kind lists of the project, such as the
  // classifications.
  ar.IoBounded(itemKind, 0, 3);
  ar.Io(horizontalTitle);
  ar.Io(verticalTitle);
  ar.Io(attributeTitle);
  ar.Io(responseIndex);
}

void PlotComponentXY::SetDiagram(CDiagram* diagram) {
  // The rules read their values from the diagram, so they have to be pointed at the same one as
  // the component.
  rules.SetDiagram(diagram);
  diagram_ = diagram;
}

bool PlotComponentXY::PreparePieClasses(grapher::CClassInfo& classes, grapher::CAvailability& slices) {
  const grapher::ProjectDoc* project = Project();
  if (!project || !DrawsPies(*this)) return false;
  const grapher::CProjectSettings& s = project->GetInfo().settings;
  if (!PieSliceItems(Host(), *project, itemKind, s.horizontalAxis, s.verticalAxis, classes, slices)) return false;
  // The flag is added only once slices are found, and with OR so that the other bits of the code
  // stay set.
  displayCode |= kPies;
  return true;
}

grapher::ProjectDoc* PlotComponentXY::Project() const {
  return diagram_ ? diagram_->Request().sourceProject : nullptr;
}

void PlotComponentXY::Log(const std::string& text) const {
  grapher::AddToProjectLog(host_.ProjectLog(), text, grapher::kLogSkipped);
}

// Fills the component in dependent steps: item kind and names, classification and labels, copies
// of the variables, the optional transformation, then the masks. A false return may leave the
// earlier steps done, so a refused component is not back in its initial state.
bool PlotComponentXY::Setup(CPlotContentsXY& contents, const std::string& kindText, const std::string& title,
                             int response) {
  grapher::ProjectDoc* project = Project();
  if (!project || !diagram_) return false;
  CDiagram& diagram = *diagram_;
  const PlotRequest& request = diagram.Request();
  itemKind = request.xItemKind;
  shortName = kindText;
  name = title;
  componentCode = kUnsetCode;
  if (itemKind < 0 || itemKind > 3 || response < 0 || response >= static_cast<int>(request.responseVariables.size()))
    return false;
  const std::string label = KindLabel(itemKind);

  const grapher::CProjectInfo& info = project->GetInfo();
  const grapher::CVarIndex* items = IndexOfSet(*project, LabelRowOfKind(itemKind));
  const int current = info.currentClassification[itemKind];
  // Without a valid current classification, for example when current is -1, an unfilled one is
  // sized to the number of items instead.
  if (current >= 0 && current < static_cast<int>(info.classifications[itemKind].size()))
    classification.Copy(*info.classifications[itemKind][current]);
  else
    classification.SetItemCount(items ? static_cast<int>(items->Values().size()) : 0);
  if (items) {
    // The length of labelItems sets the size of the suppression, enforcement and group masks built
    // further down.
    labelItems = CAvailability(itemKind, *items);
    const auto* labels =
        dynamic_cast<const grapher::CVarLabels*>(project->GetSolution().GetVariable(LabelsIdOfKind(project->GetSolInfo(), itemKind)));
    if (labels) labelsVariable = diagram.AddLabelsVariable(*labels, label + ".Labels", items);
  }

  // The index and source lists may be shorter than the list of responses; a missing entry reads as
  // 0.
  const auto at = [](const std::vector<std::int32_t>& list, int i) {
    return i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : 0;
  };
  const VariableSource x{request.xVariable, request.xItemIndex, request.xDataSource};
  const VariableSource y{request.responseVariables[static_cast<std::size_t>(response)],
                         at(request.responseItemIndices, response), at(request.responseDataSources, response)};
  // Both 0 and -1 in the request mean that there is no attribute.
  const bool withAttribute = request.attributeVariable != 0 && request.attributeVariable != -1;
  const VariableSource z{request.attributeVariable, request.explanatoryOrItemIndex, request.attributeDataSource};
  horizontalTitle = request.horizontalTitle;
  verticalTitle = response < static_cast<int>(request.verticalTitles.size())
                      ? request.verticalTitles[static_cast<std::size_t>(response)]
                      : std::string();
  attributeTitle = withAttribute ? request.attributeName : std::string();
  // A variable without item numbers and data file could only be plotted against guessed items.
  for (const auto& [source, title] : {std::pair{&x, &horizontalTitle}, std::pair{&y, &verticalTitle},
                                      std::pair{&z, &attributeTitle}}) {
    if (source == &z && !withAttribute) continue;
    if (!VariableAvailability(*project, itemKind, *source)) {
      Log("\"" + *title + "\": the variable has neither item numbers nor a data file - not plotted\r\n");
      return false;
    }
  }
  // Each copy reports its own covered items, since the variables may come from different sources.
  // GatherData needs these sets to pick the same items from each of them.
  horizontalVariable = CopyPlottedVariable(diagram, *project, itemKind, x, label + ".HorAxis", xItems);
  verticalVariable = CopyPlottedVariable(diagram, *project, itemKind, y, label + ".VerAxis", yItems);
  attributeVariable =
      withAttribute ? CopyPlottedVariable(diagram, *project, itemKind, z, label + ".Attribute", attributeItems, true) : -1;

  // The transformation works on the copies in the diagram, so it has to follow the three copying
  // calls and leaves the project's variables alone.
  if (contents.Settings().transformDlg && !TransformValues(contents, response, withAttribute)) return false;

  const int n = labelItems.GetLength();
  std::vector<std::uint8_t> flags(static_cast<std::size_t>(n), 1);
  // Members count from 1 and flags from 0, so member 3 clears flags[2]. Members outside 1 to n are
  // passed over.
  for (int member : info.suppressed[itemKind].GetMembers())
    if (member >= 1 && member <= n) flags[static_cast<std::size_t>(member - 1)] = 0;
  unsuppressedItems = CAvailability(itemKind, flags);
  std::vector<std::uint8_t> enforced;
  int length = 0;
  info.enforced[itemKind].GetMask(enforced, length);
  // The mask from the project may have another length; it is cut or padded with 0 to match the
  // label items.
  enforced.resize(static_cast<std::size_t>(n), 0);
  enforcedItems = CAvailability(itemKind, enforced);
  // Only kinds 0 and 1 are asked for a chosen group; for the others explicitSelection stays as it
  // was.
  if (itemKind <= 1)
    if (const grapher::ObjectsGroup* group = project->GetChosenGroup(itemKind)) SetGroup(group->GetMembers());
  responseIndex = response;
  return true;
}

// Response 0 settles the horizontal transformation and later responses repeat it, so all of them
// stay on one horizontal scale. A vertical transformation of -1 means that it is still to be asked
// for in the dialog; otherwise the settings in contents are applied directly.
bool PlotComponentXY::TransformValues(CPlotContentsXY& contents, int response, bool withAttribute) {
  CDiagram& diagram = *diagram_;
  std::vector<float> x, y, z;
  diagram.GetFloatValues(horizontalVariable, x);
  diagram.GetFloatValues(verticalVariable, y);
  const bool first = response == 0;
  // Jitter is held back from components that are not symbols, because a model should be fitted to
  // the unshifted values.
  const bool model = GetRole() != Role::Symbols;
  // Later responses take the first one's horizontal transformation.
  if (!first && TransformPlotValues(x, contents.horizontalTransform, contents.horizontalConstant, false) ==
                    TransformResult::Refused) {
    Log(name + ": the horizontal values cannot be transformed into numbers - not plotted\r\n");
    return false;
  }
  if (!first) diagram.SetFloatValues(horizontalVariable, x);
  if (first && withAttribute) diagram.GetFloatValues(attributeVariable, z);

  if (contents.verticalTransform == -1) {
    PlotDialogs* dialogs = Host().Dialogs();
    // The dialog works on copies. If it is missing or returns false, they are dropped and Setup
    // goes on with the values already in the diagram.
    std::vector<float> tx = x, ty = y, tz = z;
    const int responses = static_cast<int>(diagram.Request().responseVariables.size());
    if (!dialogs || !dialogs->LabelsAndTransformations(contents, response <= 0, responses == 1,
                                                       first && withAttribute ? attributeTitle : std::string(),
                                                       first ? &tx : nullptr, &ty, first && withAttribute ? &tz : nullptr,
                                                       model))
      return true;
    // Vectors that were not offered for change cause no refusal here by being empty: AllFinite is
    // true for an empty one, such as tz without an attribute.
    if (!AllFinite(tx) || !AllFinite(ty) || !AllFinite(tz)) {
      Log(name + ": the transformed values are not all numbers - not plotted\r\n");
      return false;
    }
    if (first) diagram.SetFloatValues(horizontalVariable, tx);
    diagram.SetFloatValues(verticalVariable, ty);
    if (first && withAttribute) diagram.SetFloatValues(attributeVariable, tz);
    return true;
  }
  // The horizontal values are transformed here only for the first response, as later ones had it
  // done above. Both results are written back only after neither was refused, so a refusal leaves
  // the diagram's copies unchanged.
  const bool refused =
      (first && TransformPlotValues(x, contents.horizontalTransform, contents.horizontalConstant,
                                    contents.horizontalJitter && !model) == TransformResult::Refused) ||
      TransformPlotValues(y, contents.verticalTransform, contents.verticalConstant, contents.verticalJitter && !model) ==
          TransformResult::Refused;
  if (refused) {
    Log(name + ": the transformed values are not all numbers - not plotted\r\n");
    return false;
  }
  if (first) diagram.SetFloatValues(horizontalVariable, x);
  diagram.SetFloatValues(verticalVariable, y);
  return true;
}

// The same section selects both the score column and the item index, so that the values and the
// item numbers of the rule belong together.
bool PlotComponentXY::AddColumnRule(int section, const std::string& ruleName, bool absolute, float from, float to,
                                     int column) {
  const grapher::ProjectDoc* project = Project();
  const grapher::CVarFloat* values = project ? ScoreColumn(*project, section, column) : nullptr;
  const grapher::CVarIndex* index = project ? IndexOfSet(*project, section) : nullptr;
  if (!values || !index || !diagram_) return false;
  return AddRangeRule(*diagram_, rules, values->Values(), *index,
                      RangeRule{ruleName, ruleName, grapher::CInclusionRule::kRuleIndexName, absolute, from, to, false});
}

bool PlotComponentXY::AddAxesRule(int section, const std::string& ruleName, bool absolute, float from, float to,
                                   int axisA, int axisB, bool inverted) {
  const grapher::ProjectDoc* project = Project();
  const grapher::CVarFloat* a = project ? ScoreColumn(*project, section, axisA) : nullptr;
  const grapher::CVarFloat* b = project ? ScoreColumn(*project, section, axisB) : nullptr;
  const grapher::CVarIndex* index = project ? IndexOfSet(*project, section) : nullptr;
  // The two columns are combined item by item, so unequal lengths are refused.
  if (!a || !b || !index || !diagram_ || a->Values().size() != b->Values().size()) return false;
  return AddRangeRule(*diagram_, rules, LargerAxisValues(a->Values(), b->Values()), *index,
                      RangeRule{ruleName, ruleName, grapher::CInclusionRule::kRuleIndexName, absolute, from, to, inverted});
}

// Adds two range rules for the fit of items on a pair of axes: one on the horizontal axis fit,
// from the minimum in the settings up to 1, and one on the fit in the plane, between its two
// limits.
bool PlotComponentXY::AddFitRules(bool species, int axisA, int axisB) {
  const grapher::ProjectDoc* project = Project();
  std::vector<float> fitH, fitV, fit;
  if (!project || !diagram_ || !project->GetItemFits(species ? 1 : 0, axisA, axisB, fitH, fitV, fit)) return false;
  const grapher::CVarIndex* index = IndexOfSet(*project, species ? grapher::SolInfo::kCFit : grapher::SolInfo::kSqRL);
  if (!index) return false;
  grapher::CVarFloat vertical;
  vertical.SetValues(fitV);
  // The vertical fit is only stored as a variable; no rule is made from it.
  diagram_->AddFloatVariable(vertical, "FitV");
  const grapher::CProjectSettings& s = project->GetInfo().settings;
  const float minimum = species ? s.speciesMinAxisFit : s.sampleMinAxisFit;
  const auto& plane = species ? s.speciesFit : s.sampleFit;
  // The result is kept and tested last, so the second rule is attempted even when the first could
  // not be added.
  const bool h = AddRangeRule(*diagram_, rules, fitH, *index, RangeRule{"FitH", "FitH", "Fit Rule index", true, minimum, 1});
  return AddRangeRule(*diagram_, rules, fit, *index, RangeRule{"Fit", "Fit", "Fit Rule index", true, plane[0], plane[1]}) &&
         h;
}

void PlotComponentXY::SetGroup(const std::vector<int>& members) {
  // labelItems must be set before this, because it gives the length; while it is empty, every
  // member is dropped. An empty member list gives a mask that selects nothing.
  std::vector<std::uint8_t> flags(static_cast<std::size_t>(labelItems.GetLength()), 0);
  for (int item : members)
    if (item >= 1 && item <= static_cast<int>(flags.size())) flags[static_cast<std::size_t>(item - 1)] = 1;
  explicitSelection = CAvailability(itemKind, flags);
}

bool PlotComponentXY::GetXYData(std::vector<float>&, std::vector<float>&) const { return false; }

grapher::CAvailability PlotComponentXY::GetEffectiveAvailability() const {
  // The attribute's items take part whenever an attribute variable exists, even if the caller
  // gathers without the attribute.
  XYItemMasks masks{unsuppressedItems, enforcedItems, explicitSelection, labelItems, xItems, yItems,
                    attributeVariable != -1 ? &attributeItems : nullptr};
  std::vector<grapher::CAvailability> ruleMasks;
  for (const auto& rule : rules.Rules()) {
    std::vector<std::uint8_t> mask;
    // A rule that cannot supply a mask is left out of the combination and does not exclude
    // anything by itself.
    if (diagram_ && rule->GetInclusionMask(mask, *diagram_)) ruleMasks.emplace_back(itemKind, mask);
  }
  return EffectiveItems(masks, ruleMasks);
}

int PlotComponentXY::GetIncludedCount() const {
  // -1 tells a component without label items apart from one whose items are all excluded, which
  // gives 0.
  if (labelItems.GetLength() == 0) return -1;
  return GetEffectiveAvailability().GetCount();
}

bool PlotComponentXY::GatherData(PlotData& data, bool withAttribute) const {
  data = PlotData();
  if (!diagram_) return false;
  const CAvailability included = GetEffectiveAvailability();
  std::vector<float> values;
  // Each variable is selected with its own item set, so values at different positions in the
  // copies still end up in the order of the included items.
  if (diagram_->GetFloatValues(horizontalVariable, values)) data.x = SelectedValues(included, xItems, values);
  if (diagram_->GetFloatValues(verticalVariable, values)) data.y = SelectedValues(included, yItems, values);
  if (withAttribute && attributeVariable != -1 && diagram_->GetFloatValues(attributeVariable, values))
    data.attribute = SelectedValues(included, attributeItems, values);
  std::vector<grapher::TaggedLabel> labels;
  CAvailability both;
  if (diagram_->GetLabels(labelsVariable, labels)) included.FilterLabels(labels, labelItems, data.labels, both);
  included.GetIndices(data.items, false);
  // A damaged diagram whose variables miss some items gives nothing rather than shifted values.
  const std::size_t n = data.items.size();
  // With five included items and only four vertical values, the fourth and fifth points could pair
  // with the wrong response, so the whole result is emptied.
  if (data.x.size() != n || data.y.size() != n || (withAttribute && data.attribute.size() != n)) {
    data = PlotData();
    return false;
  }
  // Missing labels are no reason to refuse the data: blank ones keep index i pointing at the same
  // item in every list.
  if (data.labels.size() != n) data.labels.assign(n, grapher::TaggedLabel());
  data.classes = ClassesOfItems(classification, Project(), itemKind, included);
  return true;
}

bool PlotComponentXY::FormatLabels(PlotData& data) const { return FormatPlotLabels(data, labelMode); }

}  // namespace graph::plots
