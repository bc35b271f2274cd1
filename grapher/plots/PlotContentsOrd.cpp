/*
 * Assembles an ordination diagram from the score sets that a bit mask asks for and fits them to
 * common axes. Initialize decodes the mask into one display code per solution row, and Create
 * makes a component for each coded row, drops those without items and adds the rest, with an
 * attribute plot last if requested. RescaleScores then brings species, points and variable arrows
 * to comparable scales, and SetupWorldTransform derives ticks and the page transform from the
 * resulting ranges. GetCentroidShift supplies the arrows' origin to both the axis fitting and the
 * arrow drawing, which keeps the two in agreement.
 */
#include "plots/PlotContentsOrd.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "graph/document/Diagram.h"
#include "graph/plotbase/AttributeMask.h"
#include "graph/services/ShellServices.h"
#include "plots/ComponentNames.h"
#include "plots/PlotCompModel.h"
#include "plots/PlotCompSymbols.h"
#include "plots/PlotCompVectors.h"
#include "plots/PlotDialogs.h"
#include "project/document/ProjectDoc.h"
#include "project/numeric/AxisRange.h"
#include "project/numeric/FormatText.h"
#include "project/numeric/ValueScale.h"
#include "project/ProjectLog.h"
#include "project/scores/ScalingNotes.h"
#include "project/variables/VarFloat.h"

namespace graph::plots {

using grapher::SolInfo;

namespace {

// Rows of the solution's section table that the item mask addresses.
enum Row : int {
  // The numbers are used as positions in displayCodes and axesPerItem and as the score set passed
  // to Setup, so they must keep matching the solution's rows.
  kSpec = 0, kSamp = 1, kRegr = 6, kTValues = 7, kStBi = 8, kEtBi = 9, kCorE = 10, kBipE = 11, kCenE = 12,
  kSamE = 13, kPasRegr = 14, kPasTValues = 15, kPStBi = 16, kPEtBi = 17, kPasCorE = 18, kPBipE = 19, kPCenE = 20,
  kPSamE = 21,
};
// Extra columns of the solution: the species and sample weights.
constexpr int kSpeciesWeights = 22;
constexpr int kSampleWeights = 24;

// Reads a two-bit code, 0 to 3. For a mask of 52, shift 2 gives 1 and shift 4 gives 3.
int Bits(std::uint32_t mask, int shift) { return static_cast<int>((mask >> shift) & 3); }

// The data tables of the request's data sources: species, environmental, covariable and
// supplementary data.
constexpr int kTableOfSource[5] = {-1, 0, 2, 4, 3};

// The values of a solution variable paired with the item numbers of its score set, in item
// order, and the items that have one.
bool ExpandResultValues(const grapher::ProjectDoc& project, int indexId, int valuesId, std::vector<float>& values,
                        grapher::CAvailability& items) {
  std::vector<int> numbers;
  std::vector<float> raw;
  const grapher::VarBase* index = project.FindVariable(indexId);
  const grapher::VarBase* variable = project.FindVariable(valuesId);
  const grapher::CVarCollection& solution = project.GetSolution();
  if (!index || !variable || !solution.GetIndexValues(indexId, numbers) || !solution.GetFloatValues(valuesId, raw))
    return false;
  // Values without a positive item number are dropped, since number - 1 is used as a position
  // below.
  std::vector<std::pair<int, float>> pairs;
  for (std::size_t i = 0; i < raw.size() && i < numbers.size(); ++i)
    if (numbers[i] > 0) pairs.emplace_back(numbers[i], raw[i]);
  // Sorting by number, then value, puts duplicates side by side with the smallest value first, and
  // that one is kept. The pairs (3, 0.5), (1, 0.2), (3, 0.1) give the values 0.2, 0.1 and the mask
  // 1, 0, 1. It also puts the highest number last, which sets the mask's length.
  std::sort(pairs.begin(), pairs.end());
  std::vector<std::uint8_t> flags(pairs.empty() ? 0 : static_cast<std::size_t>(pairs.back().first), 0);
  values.clear();
  for (const auto& [number, value] : pairs) {
    if (flags[number - 1]) continue;
    flags[number - 1] = 1;
    values.push_back(value);
  }
  items = grapher::CAvailability(0, flags);
  return !values.empty();
}

// The values of a variable over the samples of a data file: one of the file's variables or a
// statistic of its samples.
bool DataValues(const grapher::ProjectDoc& project, int source, int id, std::vector<float>& values,
                grapher::CAvailability& items) {
  // Sources 1 to 4 are accepted; this keeps the lookup inside the table and away from its unused
  // first entry.
  if (source < 1 || source > 4) return false;
  const auto* variable = dynamic_cast<const grapher::CVarFloat*>(project.FindVariable(id));
  if (!variable) return false;
  values = variable->Values();
  items = grapher::CAvailability(1, project.GetDataSampleMask(kTableOfSource[source]));
  // The values carry no item numbers, so they can be matched to samples only if the mask has
  // exactly as many set items as there are values.
  return items.GetCount() == static_cast<int>(values.size());
}

}  // namespace

// The display setting picks the column: 0 biplot scores, 1 centroids, 2 correlations, 3 regression
// coefficients. Other values give -1, which the caller must test before using the result as a row.
int AttributeScoreSet(bool environmental, int display) {
  static constexpr int kEnvironmental[4] = {kBipE, kCenE, kCorE, kRegr};
  static constexpr int kSupplementary[4] = {kPBipE, kPCenE, kPasCorE, kPasRegr};
  if (display < 0 || display > 3) return -1;
  return environmental ? kEnvironmental[display] : kSupplementary[display];
}

// Keeps the exact ends and takes inner ticks strictly between them, so an end is not repeated.
// From 0.5 to 3.2 with candidates 0, 1, 2, 3, 4 the result is 0.5, 1, 2, 3, 3.2.
std::vector<float> TicksWithin(float from, float to, const std::vector<float>& candidates) {
  std::vector<float> ticks{from};
  for (float t : candidates)
    if (t > from && t < to) ticks.push_back(t);
  ticks.push_back(to);
  return ticks;
}

// Nice ticks may reach past the requested range, so they serve only as candidates and the fixed
// ends stay as given. On failure ticks is unchanged.
bool FixedRangeTicks(float from, float to, std::vector<float>& ticks) {
  std::vector<float> candidates;
  if (!grapher::GetNiceAxisRange(from, to, candidates, 5, 0.001)) return false;
  ticks = TicksWithin(from, to, candidates);
  return true;
}

// Both axes hold scores in the same units, so the aspect ratio is kept; otherwise distances and
// angles in the diagram would be distorted.
CPlotContentsOrd::CPlotContentsOrd(const PlotHost& host) : host_(host) {
  keepAspectRatio = true;
  contentsKind = 0;
  showHorizontalTitle = showVerticalTitle = false;
}

// The row count is stored ahead of the codes and must equal kRows, so a diagram with another row
// layout is refused instead of being misread. Codes above 3 are refused because two bits cannot
// produce them.
void CPlotContentsOrd::Serialize(Archive& ar) {
  PlotContents::Serialize(ar);
  std::int32_t n = kRows;
  ar.Io(n);
  ar.RefuseUnless(n == kRows);
  for (std::uint8_t& code : displayCodes) {
    ar.Io(code);
    ar.RefuseUnless(code <= 3);
  }
  ar.Io(rescalingAllowed);
}

// The mask is read in two-bit fields, one per kind of score. Axis titles show 1-based numbers, so
// axis 0 becomes "Axis 1". The codes must be complete before AdjustToAxes runs, as that method
// moves and clears them.
bool CPlotContentsOrd::Initialize(CDiagram* diagram, std::uint32_t m) {
  if (!PlotContents::Initialize(diagram, m)) return false;
  horizontalTitle = grapher::Format("Axis %i", horizontalAxis + 1);
  verticalTitle = grapher::Format("Axis %i", verticalAxis + 1);
  displayCodes.fill(0);
  const grapher::ProjectDoc* project = Project();
  // The sample field feeds one row only: kSamE when the project uses linear combinations and that
  // set has axes, otherwise kSamp.
  const bool samE = project && project->UsesLinearCombinations() && project->GetSolInfo().axesPerItem[kSamE] > 0;
  displayCodes[kSpec] = Bits(m, 0);
  // Biplot scores and centroids share one field because they are two ways to show the same
  // variables; MakeComponent later divides the variables between the two rows.
  displayCodes[kBipE] = displayCodes[kCenE] = Bits(m, 4);
  displayCodes[kPBipE] = displayCodes[kPCenE] = Bits(m, 6);
  displayCodes[samE ? kSamE : kSamp] = Bits(m, 2);
  displayCodes[kStBi] = Bits(m, 8);
  displayCodes[kEtBi] = Bits(m, 10);
  displayCodes[kPStBi] = Bits(m, 16);
  displayCodes[kPEtBi] = Bits(m, 18);
  displayCodes[kRegr] = Bits(m, 12);
  displayCodes[kPasRegr] = Bits(m, 20);
  displayCodes[kCorE] = Bits(m, 14);
  displayCodes[kPasCorE] = Bits(m, 22);
  // Showing t-value or regression scores switches off the mutual rescaling in RescaleScores for
  // the whole diagram.
  for (int row : {kStBi, kEtBi, kPStBi, kPEtBi, kRegr, kPasRegr})
    if (displayCodes[row]) rescalingAllowed = false;
  state = 1;
  if (contentsKind == 0) AdjustToAxes();
  const AttributeMask attribute = AttributeMask::Decode(m);
  attributeLabelling = attribute.labelling;
  attributeModel = attribute.model;
  unusedInFileFlag1 = (m >> 27) & 1;
  unusedInFileFlag2 = (m >> 28) & 1;
  return true;
}

// Clears rows whose score sets lack the plotted axes. The kSamE and kPSamE rows need just the
// lower of the two, because Setup can take vertical scores from kSamp; the other rows need both.
void CPlotContentsOrd::AdjustToAxes() {
  const grapher::ProjectDoc* project = Project();
  if (!project) return;
  const std::vector<int>& axes = project->GetSolInfo().axesPerItem;
  const int lo = std::min(horizontalAxis, verticalAxis) + 1;
  const int hi = std::max(horizontalAxis, verticalAxis) + 1;
  for (int row : {kSamE, kPSamE}) {
    // With one axis in the set, a plot of axes 1 and 2 keeps the row since 1 >= 1. A plot of axes
    // 2 and 3 hands its code to kSamp, unless kSamp already has one.
    if (!displayCodes[row] || axes[row] >= lo) continue;
    if (!displayCodes[kSamp]) displayCodes[kSamp] = displayCodes[row];
    displayCodes[row] = 0;
  }
  // Runs after the hand-over so that a code just moved to kSamp is checked as well.
  for (int row = 0; row < kRows; ++row)
    if (row != kSamE && row != kPSamE && displayCodes[row] && axes[row] < hi) displayCodes[row] = 0;
}

// Builds the component of one row, sets it up and adds the rules that suit its items. The project
// must exist, which Create has checked. A row without a case gives null, and Create then gives up.
std::unique_ptr<PlotComponentOrd> CPlotContentsOrd::MakeComponent(int row, bool unimodal) {
  grapher::ProjectDoc& project = *Project();
  const grapher::CProjectSettings& s = project.GetInfo().settings;
  const PlotRequest& request = Diagram()->Request();
  std::unique_ptr<PlotComponentOrd> c;
  // The diagram is attached before Setup because Setup reaches the project through it. The row
  // itself serves as the score set. The component goes into c only afterwards, so the rule helpers
  // below may be called only after this one.
  auto setup = [&](std::unique_ptr<PlotComponentOrd> made, const char* shortName, const char* name, int kind) {
    made->AttachDiagram(Diagram());
    made->Setup(shortName, name, row, horizontalAxis, verticalAxis, kind);
    c = std::move(made);
  };
  // Weight limits apply to unimodal analyses only. The settings are multiplied by 100 to match the
  // weights, so a limit of 0.05 is compared as 5. A chosen group narrows the plot to its members.
  auto speciesRules = [&] {
    if (unimodal) c->AddScoreRule(kSpeciesWeights, ".Weight", false, s.speciesW[0] * 100, s.speciesW[1] * 100, 0);
    c->AddFitRules(true, horizontalAxis, verticalAxis);
    if (const grapher::ObjectsGroup* group = project.GetChosenGroup(0)) c->SetExplicitSelection(group->GetMembers());
  };
  auto sampleRules = [&] {
    if (unimodal) c->AddScoreRule(kSampleWeights, ".Weight", false, s.sampleW[0] * 100, s.sampleW[1] * 100, 0);
    c->AddFitRules(false, horizontalAxis, verticalAxis);
    if (const grapher::ObjectsGroup* group = project.GetChosenGroup(1)) c->SetExplicitSelection(group->GetMembers());
  };
  // Both rules are inverted, so an item passes when its larger score lies outside the interval:
  // with limits of -2 and 2, a t-value of -2.5 passes and one of 1.5 does not.
  auto variableRules = [&](bool passive) {
    const auto& t = passive ? s.PasTVal : s.EnvTVal;
    const auto& r = passive ? s.PasCorE : s.EnvCorE;
    c->AddMaxAbsScoreRule(passive ? kPasTValues : kTValues, ".tVal", true, t[0], t[1], horizontalAxis, verticalAxis, true);
    c->AddMaxAbsScoreRule(passive ? kPasCorE : kCorE, ".CorE", true, r[0], r[1], horizontalAxis, verticalAxis, true);
  };
  const grapher::ObjectsList& nominalEnv = project.GetInfo().nominalEnvironmental;
  const grapher::ObjectsList& nominalSuppl = project.GetInfo().nominalSupplementary;
  switch (row) {
    case kSpec:
      // Arrows suit species of a linear analysis; in unimodal analyses, or when the settings ask
      // for it, species are drawn as symbols.
      if (!unimodal && !s.ArrowsAsSymbols)
        setup(std::make_unique<CPlotCompVectors>(Host()), "Spec", "Species scores", 0);
      else
        setup(std::make_unique<CPlotCompSymbols>(Host()), "Spec", "Species scores", 0);
      speciesRules();
      break;
    case kSamp:
    case kSamE:
    case kPSamE:
      // The three sample rows share the short name and rules; they differ only in the score set,
      // which Setup takes from the row.
      setup(std::make_unique<CPlotCompSymbols>(Host()), "Samp", "Sample scores", 1);
      sampleRules();
      break;
    case kRegr:
      setup(std::make_unique<CPlotCompVectors>(Host()), "Regr", "Regression coefficients of env.variables", 2);
      variableRules(false);
      break;
    case kStBi:
    case kPStBi:
      setup(std::make_unique<CPlotCompVectors>(Host()), row == kStBi ? "StBi" : "PStBi",
            row == kStBi ? "T-Biplot Species scores" : "T-Biplot Species scores (pas.)", 0);
      speciesRules();
      break;
    case kEtBi:
    case kPEtBi: {
      const bool env = row == kEtBi;
      std::unique_ptr<PlotComponentOrd> made;
      if (request.explanatoryAsSymbols)
        made = std::make_unique<CPlotCompSymbols>(Host());
      else
        made = std::make_unique<CPlotCompVectors>(Host());
      setup(std::move(made), env ? "EtBi" : "PEtBi",
            env ? "T-Biplot scores of env.variables" : "T-Biplot scores of pas.variables", env ? 2 : 3);
      variableRules(!env);
      break;
    }
    case kBipE:
    case kPBipE: {
      const bool env = row == kBipE;
      setup(std::make_unique<CPlotCompVectors>(Host()), env ? "BipE" : "PBipE",
            env ? "Biplot scores of env.variables" : "Biplot scores of pas.variables", env ? 2 : 3);
      variableRules(!env);
      // Nominal variables are removed here and kept alone in the centroid case below, so a
      // variable shown by both rows appears once, as an arrow or as a centroid.
      c->SetGroupSelection((env ? nominalEnv : nominalSuppl).GetMembers(), false);
      break;
    }
    case kCenE:
    case kPCenE: {
      const bool env = row == kCenE;
      setup(std::make_unique<CPlotCompSymbols>(Host()), env ? "CenE" : "PCenE",
            env ? "Centroids of env.variables" : "Centroids of pas.variables", env ? 2 : 3);
      variableRules(!env);
      c->SetGroupSelection((env ? nominalEnv : nominalSuppl).GetMembers(), true);
      break;
    }
    default:
      break;
  }
  return c;
}

// Returns false without a project, without anything to show, or when a row or the attribute plot
// cannot be built. Components left empty by the selection are dropped without failing the diagram,
// as long as something else remains.
bool CPlotContentsOrd::Create() {
  PlotContents::Create();
  grapher::ProjectDoc* project = Project();
  if (!project) return false;
  const bool unimodal = project->GetConInfo().analysisType > 3;
  // Counts the coded rows plus the attribute plot, and falls by one for each component dropped
  // below. CreateAttributePlot uses the remainder to see whether other components exist.
  int n = static_cast<int>(std::count_if(displayCodes.begin(), displayCodes.end(), [](std::uint8_t c) { return c != 0; })) +
          (attributeLabelling ? 1 : 0);
  if (n == 0) return false;
  for (int row = 0; row < kRows; ++row) {
    if (!displayCodes[row]) continue;
    std::unique_ptr<PlotComponentOrd> c = MakeComponent(row, unimodal);
    if (!c) return false;
    // The message is all that is needed here: a component lacking an axis has no item with both
    // scores, so the count test below drops it.
    if (c->xVariable < 0 || c->yVariable < 0)
      grapher::AddToProjectLog(host_.ProjectLog(),
                               c->GetName() + ": the solution file holds no such scores - left out\r\n",
                               grapher::kLogSkipped);
    // Must come before the count test; a component whose arrows are all too short is dropped
    // there, and its items would otherwise go unnamed.
    if (const auto* arrows = dynamic_cast<const CPlotCompVectors*>(c.get()))
      arrows->ReportLengthless(host_.ProjectLog(), horizontalAxis, verticalAxis);
    // Also catches the -1 that stands for missing label items.
    if (c->GetSelectedCount() < 1) {
      --n;
      continue;
    }
    // The display code holds the label mode plus one, as 0 means not shown: code 1 draws without
    // labels, 2 with item numbers, 3 with names.
    c->labelMode = displayCodes[row] - 1;
    const bool head = c->shortName == "EtBi" || c->shortName == "PEtBi";
    AddComponent(std::move(c), !head);
  }
  if (attributeLabelling) return CreateAttributePlot(unimodal, n);
  // The dialog comes before rescaling, so that the scales and ticks are computed from the contents
  // it leaves.
  if (Settings().transformDlg)
    if (PlotDialogs* dialogs = Host().Dialogs())
      dialogs->LabelsAndTransformations(*this, true, true, std::string(), nullptr, nullptr, nullptr, true);
  if (n > 0) {
    RescaleScores();
    return true;
  }
  grapher::AddToProjectLog(host_.ProjectLog(), "Ordination diagram has no contents - abandoned\r\n",
                           grapher::kLogFailure);
  return false;
}

// Adds the component that models an attribute over the score positions, with the same rules as the
// plain component of that item kind. The component has to be set up, selected and scaled before
// its model is built at the end.
bool CPlotContentsOrd::CreateAttributePlot(bool unimodal, int n) {
  grapher::ProjectDoc& project = *Project();
  const grapher::CProjectSettings& s = project.GetInfo().settings;
  const PlotRequest& request = Diagram()->Request();
  auto c = std::make_unique<CPlotCompModel>(Host());
  c->AttachDiagram(Diagram());
  switch (request.attributeItemKind) {
    case PlotComponentOrd::kSpecies:
      c->Setup("SpecAttr", "Species attribute: ", kSpec, horizontalAxis, verticalAxis, 0);
      if (unimodal) c->AddScoreRule(kSpeciesWeights, ".Weight", false, s.speciesW[0] * 100, s.speciesW[1] * 100, 0);
      c->AddFitRules(true, horizontalAxis, verticalAxis);
      if (const grapher::ObjectsGroup* group = project.GetChosenGroup(0)) c->SetExplicitSelection(group->GetMembers());
      break;
    case PlotComponentOrd::kSamples: {
      const std::vector<int>& axes = project.GetSolInfo().axesPerItem;
      // The kSamE set is used if it reaches the horizontal axis; with one axis, horizontal axis 0
      // qualifies. A vertical axis that it lacks is filled from kSamp by Setup.
      const bool samE = project.UsesLinearCombinations() && axes[kSamE] > horizontalAxis;
      c->Setup("SampAttr", "Sample attribute: ", samE ? kSamE : kSamp, horizontalAxis, verticalAxis, 1);
      if (unimodal) c->AddScoreRule(kSampleWeights, ".Weight", false, s.sampleW[0] * 100, s.sampleW[1] * 100, 0);
      c->AddFitRules(false, horizontalAxis, verticalAxis);
      if (const grapher::ObjectsGroup* group = project.GetChosenGroup(1)) c->SetExplicitSelection(group->GetMembers());
      break;
    }
    case PlotComponentOrd::kEnvironmental:
    case PlotComponentOrd::kSupplementary: {
      const bool env = request.attributeItemKind == PlotComponentOrd::kEnvironmental;
      const int scoreSet = AttributeScoreSet(env, env ? s.environmentalAttributeDisplay : s.supplementaryAttributeDisplay);
      // The display setting had no score set, and using -1 as a row would be out of range.
      if (scoreSet < 0) return false;
      c->Setup(env ? "EnvVAttr" : "PasVAttr", env ? "Environmental variables attribute: " : "Passive variables attribute: ",
               scoreSet, horizontalAxis, verticalAxis, request.attributeItemKind);
      const auto& t = env ? s.EnvTVal : s.PasTVal;
      const auto& r = env ? s.EnvCorE : s.PasCorE;
      c->AddMaxAbsScoreRule(env ? kTValues : kPasTValues, ".tVal", true, t[0], t[1], horizontalAxis, verticalAxis, true);
      c->AddMaxAbsScoreRule(env ? kCorE : kPasCorE, ".CorE", true, r[0], r[1], horizontalAxis, verticalAxis, true);
      break;
    }
    default:
      return false;
  }
  if (c->GetSelectedCount() < 1) {
    // n still includes the attribute plot here, so a value above 1 means that other components
    // were added. The diagram then goes on without the attribute; otherwise it is abandoned with a
    // log entry.
    if (n > 1) return RescaleScores();
    grapher::AddToProjectLog(host_.ProjectLog(), "Ordination diagram has no contents - abandoned\r\n",
                             grapher::kLogFailure);
    return false;
  }
  c->labelMode = attributeLabelling - 1;
  c->SetFlattenInfo(Settings().flattenInfo);
  // The plain pointer is taken before the move, because c is empty afterwards and the model is
  // still to be set up.
  CPlotCompModel* attribute = c.get();
  AddComponent(std::move(c));
  RescaleScores();
  std::vector<float> values;
  grapher::CAvailability items;
  // Diagram type 1 takes the attribute from the project's data tables, other types from the
  // solution, where explanatoryOrItemIndex names the variable holding the item numbers.
  const bool found =
      request.diagramType == 1
          ? DataValues(project, request.attributeDataSource, request.attributeVariable, values, items)
          : ExpandResultValues(project, request.explanatoryOrItemIndex, request.attributeVariable, values, items);
  if (!found) return false;
  const grapher::VarBase* variable = project.FindVariable(request.attributeVariable);
  // A name given in the request wins over the variable's own; without either the name is empty.
  const std::string name = !request.attributeName.empty() ? request.attributeName : variable ? variable->GetName() : "";
  return attribute->SetupModel(*this, name, values, items, attributeModel);
}

// Sorts the component ranges into three groups by role and scales the groups against each other,
// or a lone group by the analysis' own factors. The scores themselves are not rewritten; the
// factors live with the ranges.
bool CPlotContentsOrd::RescaleScores() {
  const grapher::ProjectDoc* project = Project();
  if (!project) return false;
  grapher::ScoresBag species, points, variables;
  for (const auto& component : Components()) {
    auto* c = dynamic_cast<PlotComponentOrd*>(component.get());
    if (!c) continue;
    // Ranges are refreshed first, as the selection may have changed since the components were
    // made.
    c->ComputeRanges();
    // Species and variables of the t-value biplots carry the same component code, so the short
    // name decides which group they join.
    const bool tVariables = c->shortName == "EtBi" || c->shortName == "PEtBi";
    const int code = c->componentCode;
    if (code == kCodeSpecies || (code == kCodeTValues && !tVariables))
      species.Add(c->ranges);
    else if (code == kCodePoints)
      points.Add(c->ranges);
    else if (code == kCodeVariableArrows || code == kCodeRegression || (code == kCodeTValues && tVariables))
      variables.Add(c->ranges);
  }
  const int k = (species.GetCount() > 0) + (points.GetCount() > 0) + (variables.GetCount() > 0);
  const grapher::ConInfo& con = project->GetConInfo();
  const grapher::SolInfo& sol = project->GetSolInfo();
  const bool unimodal = con.analysisType > 3;
  const int scaling = con.scalingCode;
  const grapher::ScoresExtent box{-0.95f, 0.95f, -0.95f, 0.95f};
  // The extent of the points as seen from the origin the arrows start at.
  auto pointsFromOrigin = [&] {
    grapher::ScoresExtent e = points.GetJointExtent();
    float ox = 0, oy = 0;
    if (sol.HasOrigin() && sol.GetOrigin(horizontalAxis, verticalAxis, ox, oy)) {
      e.xmin -= ox, e.xmax -= ox;
      e.ymin -= oy, e.ymax -= oy;
    }
    return e;
  };
  const DiagramSettings& global = Settings();
  grapher::ProjectLogSink& projectLog = host_.ProjectLog();
  if (k > 1 && rescalingAllowed) {
    if (unimodal && scaling == 7) {
      species.RescaleOptimally(box, projectLog);
      points.RescaleOptimally(box, projectLog);
      if (species.GetCount() > 0 && points.GetCount() > 0) {
        // Both groups were fitted to the box separately; taking the smaller scale for both keeps
        // their relative distances and still fits. Scales of 0.8 and 0.5 become 0.5 for both.
        const float smaller = std::min(species.GetScale(), points.GetScale());
        species.SetScale(smaller);
        points.SetScale(smaller);
      }
    } else if (unimodal) {
      // Only the variables are rescaled here; species and points keep their positions relative to
      // each other.
      if (points.GetCount() > 0) variables.RescaleOptimally(pointsFromOrigin(), projectLog);
    } else if (scaling == 0 || scaling == 3) {
      // The points set the frame: species are fitted to their extent, and variables to the extent
      // seen from the arrows' origin.
      if (points.GetCount() > 0) {
        species.RescaleOptimally(points.GetJointExtent(), projectLog);
        variables.RescaleOptimally(pointsFromOrigin(), projectLog);
      }
    } else if (scaling == 1 || scaling == 4) {
      points.RescaleOptimally(box, projectLog);
      if (scaling == 4) species.RescaleOptimally(box, projectLog);
    } else if (scaling != 2 && scaling != 5) {
      // Scaling codes 2 and 5 keep the scores as they are. A code not covered by these branches
      // ends the method before the axes are set up.
      return false;
    }
    // The dialog receives the groups before the notes are written, so the log reports the scales
    // as they stand after it. A scale of exactly 1 is not logged.
    if (global.showRescalingCoefs)
      if (PlotDialogs* dialogs = Host().Dialogs()) dialogs->ApproveRescaling(species, points, variables);
    for (const auto& [bag, kind] : {std::pair{&species, "Species"}, std::pair{&points, "Sample"},
                                    std::pair{&variables, "Explanatory variables'"}})
      if (bag->GetCount() > 0 && bag->GetScale() != 1.0f)
        grapher::AddToProjectLog(projectLog, grapher::CommonScaleNote(kind, bag->GetScale()), grapher::kLogNote);
  } else if (k == 1 && global.rescaleScores) {
    float fa = 1, fb = 1;
    // With k equal to 1, just one group is filled. Species or points get a factor per axis; a
    // diagram of variables alone matches neither case and stays unscaled.
    const bool speciesSide = points.GetCount() == 0 && species.GetCount() > 0;
    if ((speciesSide || points.GetCount() > 0) &&
        con.GetScalingFactors(speciesSide, horizontalAxis, verticalAxis, sol.eigenvalues, fa, fb)) {
      (speciesSide ? species : points).MultiplyScales(fa, fb);
      const bool fourthRoot = con.scalingCode % 3 == 2;  // symmetric scaling
      grapher::AddToProjectLog(projectLog,
                               grapher::OptimalScalingNote(speciesSide ? "Species" : "Sample", fourthRoot,
                                                           horizontalAxis, fa, verticalAxis, fb),
                               grapher::kLogNote);
    }
  }
  // Comes after the scaling because the axis bounds are read from the ranges. Its result is not
  // passed on, so true here does not mean that a transform was found.
  SetupWorldTransform();
  return true;
}

// Gives the position of the arrows' origin in the scaled and flipped coordinates of the diagram.
// It applies only when variable arrows share the diagram with species or points. On failure dx and
// dy are left untouched, so callers start them at 0.
bool CPlotContentsOrd::GetCentroidShift(float& dx, float& dy) const {
  const grapher::ProjectDoc* project = Project();
  if (Components().size() < 2 || !project || !project->GetSolInfo().HasOrigin()) return false;
  bool arrows = false, others = false;
  const PlotComponent* first = nullptr;
  const PlotComponent* lastPoints = nullptr;
  for (const auto& c : Components()) {
    const int code = c->componentCode;
    arrows |= code == kCodeVariableArrows;
    others |= code == kCodeSpecies || code == kCodePoints;
    if (code == kCodeSpecies && !first) first = c.get();
    if (code == kCodePoints && !first) lastPoints = c.get();
  }
  if (!arrows || !others) return false;
  // The scale comes from the first species component or, without species, from the last component
  // of points. The origin must move with the scores it belongs to, and the horizontal scale serves
  // both axes.
  const PlotComponent* scaled = first ? first : lastPoints;
  const float factor = scaled ? scaled->ranges.horizontal.GetScale() : 1.0f;
  float ox = 0, oy = 0;
  if (!project->GetSolInfo().GetOrigin(horizontalAxis, verticalAxis, ox, oy)) return false;
  const grapher::CProjectSettings& s = project->GetInfo().settings;
  // With an origin at 0.4, a scale of 0.5 and a horizontal flip, dx is -0.2.
  dx = ox * factor * (s.flipHorizontal ? -1 : 1);
  dy = oy * factor * (s.flipVertical ? -1 : 1);
  return true;
}

// Finds the joint bounds of the components, chooses ticks and computes the mapping to the page.
// Ticks and transform are stored only at the end, so a failure leaves the previous ones in place,
// although the world bounds may already be new.
bool CPlotContentsOrd::SetupWorldTransform() {
  float xmin = 1e10f, xmax = -1e10f, ymin = 1e10f, ymax = -1e10f;
  float dx = 0, dy = 0;
  const bool shift = GetCentroidShift(dx, dy);
  for (const auto& c : Components()) {
    // Components without a valid range on both axes are skipped, as their bounds would spoil the
    // minimum and maximum.
    if (!c->ranges.horizontal.IsValid() || !c->ranges.vertical.IsValid()) continue;
    grapher::ScoresExtent e = grapher::GetExtent(c->ranges);
    // Arrows are drawn from the shifted origin, so their extent moves by the same amount;
    // otherwise their tips could fall outside the axes and be skipped when drawn.
    if (shift && c->componentCode == kCodeVariableArrows) {
      e.xmin += dx, e.xmax += dx;
      e.ymin += dy, e.ymax += dy;
    }
    xmin = std::min(xmin, e.xmin), xmax = std::max(xmax, e.xmax);
    ymin = std::min(ymin, e.ymin), ymax = std::max(ymax, e.ymax);
  }
  // Both axes hold scores in the same units: a span that is rounding beside the other axis's
  // (an axis the items do not span) takes the other's bounds, at any scale of the scores.
  const bool xFlat = grapher::NegligibleBeside(xmin, xmax, ymax - ymin);
  const bool yFlat = grapher::NegligibleBeside(ymin, ymax, xmax - xmin);
  // With both spans negligible neither axis can lend its bounds to the other, so no transform is
  // possible.
  if (xFlat && yFlat) return false;
  // With x from -1 to 2 and y nearly constant, y also becomes -1 to 2, which avoids magnifying
  // rounding to the full height of the plot.
  if (yFlat) {
    ymin = xmin;
    ymax = xmax;
  } else if (xFlat) {
    xmin = ymin;
    xmax = ymax;
  }
  worldXMin = xmin, worldXMax = xmax, worldYMin = ymin, worldYMax = ymax;
  const bool all = labelAllTickmarks;
  WorldRect target(plotArea.left + verticalAxisSpace, plotArea.bottom + horizontalAxisSpace,
                plotArea.right - verticalAxisSpace, plotArea.top - horizontalAxisSpace);
  // Tick labels need one font height of room, and a visible title beside fully labelled ticks
  // needs a second. With a font size of 0.02 the left side moves in by 0.04 in that case and by
  // 0.02 otherwise. The right and top sides are not changed.
  target.left += labelFontSize * (showVerticalTitle && !verticalTitle.empty() && all ? 2 : 1);
  target.bottom += labelFontSize * (showHorizontalTitle && !horizontalTitle.empty() && all ? 2 : 1);
  std::vector<float> h, v;
  float hFrom = 0, hTo = 0, vFrom = 0, vTo = 0;
  // A fixed range from the request replaces the computed bounds and keeps its exact ends; without
  // one the ticks may extend slightly past the data to round values.
  if (Diagram() && Diagram()->Request().GetFixedRange(hFrom, hTo, vFrom, vTo)) {
    if (!FixedRangeTicks(hFrom, hTo, h) || !FixedRangeTicks(vFrom, vTo, v)) return false;
  } else if (!grapher::GetNiceAxisRange(xmin, xmax, h, 5, 0.02) || !grapher::GetNiceAxisRange(ymin, ymax, v, 5, 0.02)) {
    return false;
  }
  // The first and last ticks define the mapped area, so the axes end on a tick in both cases.
  const WorldRect world(h.front(), v.front(), h.back(), v.back());
  const std::optional<Scaling> transform = world.CalcTransform1(target, keepAspectRatio, 1.0f);
  if (!transform) return false;
  horizontalTicks = std::move(h);
  verticalTicks = std::move(v);
  worldToPage = *transform;
  return true;
}

}  // namespace graph::plots
