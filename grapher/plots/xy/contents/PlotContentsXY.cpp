/*
 * Builds an XY or XYZ diagram from a plot request, fits its frame and draws its components. Create
 * makes a symbols component, a model component or both for a response and keeps those with items
 * to show. SetupWorldTransform derives the ticks and the page transform from the components'
 * ranges, and CreateComposite then draws axes, symbols, models and legend. The transform has to
 * exist before drawing, because the symbols are placed with it. The multipleResponses flag set by
 * Create decides, with the request and the classes, whether CreateComposite recolours by response.
 */
#include "plots/xy/contents/PlotContentsXY.h"

#include <algorithm>
#include <cmath>

#include "graph/attributes/DiagrAttributes.h"
#include "graph/document/Diagram.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/services/ShellServices.h"
#include "graph/settings/GlobalSettings.h"
#include "plots/PlotContentsOrd.h"
#include "plots/PlotDialogs.h"
#include "plots/xy/components/PlotComponentXY.h"
#include "plots/xy/components/PlotCompXYModel2D.h"
#include "plots/xy/components/PlotCompXYModel3D.h"
#include "plots/xy/components/PlotCompXYSymbols.h"
#include "plots/xy/contents/XYExtent.h"
#include "plots/xy/items/SeriesLine.h"
#include "project/document/ProjectDoc.h"
#include "project/numeric/AxisRange.h"
#include "project/numeric/FormatText.h"
#include "project/numeric/VectorStats.h"
#include "project/ProjectLog.h"
#include "project/prompts/EditFloatDlg.h"

namespace graph::plots {

namespace {

const PlotComponentXY* AsXY(const std::unique_ptr<PlotComponent>& c) {
  return dynamic_cast<const PlotComponentXY*>(c.get());
}

// The ratio the user accepts for banking; none on Cancel. Without the host's dialogs the
// suggestion is taken.
std::optional<float> ConfirmBankingRatio(const PlotHost& host, float suggested) {
  const float low = kLeastBankingRatio, high = kMostBankingRatio;
  grapher::EditFloatDlg prompt(&suggested, &low, &high, "Aspect ratio for 45-deg. banking",
                                "Accept or change the value:");
  PlotDialogs* dialogs = host.Dialogs();
  if (dialogs && !dialogs->EditValue(prompt)) return std::nullopt;
  return prompt.GetValue();
}

}  // namespace

CPlotContentsXY::CPlotContentsXY(const PlotHost& host) : host_(host) {
  contentsKind = 1;
  keepAspectRatio = false;
  showHorizontalTitle = showVerticalTitle = true;
  // A long title on the tick labels' line would print over the end labels.
  titlesOutsideLabels = true;
}

bool CPlotContentsXY::Initialize(CDiagram* diagram, std::uint32_t itemMask) {
  if (!PlotContents::Initialize(diagram, itemMask)) return false;
  const PlotRequest& request = diagram->Request();
  horizontalTitle = "X";
  verticalTitle = "Y";
  keepAspectRatio = request.isoScaling;
  unusedInFileFlag1 = request.unusedInFileValue != 0 && request.unusedInFileValue != -1;
  unusedInFileFlag2 = !request.unusedInFileList.empty();
  state = 1;
  return true;
}

bool CPlotContentsXY::Create() {
  PlotContents::Create();
  grapher::ProjectDoc* project = Project();
  if (!project || !Diagram()) return false;
  const PlotRequest& request = Diagram()->Request();
  horizontalTitle = request.horizontalTitle;
  const std::string first = request.verticalTitles.empty() ? std::string() : request.verticalTitles.front();
  // Ids 0 and -1 both mean no variable. With an attribute variable the diagram shows one response,
  // the first, and components for further response variables are not made.
  if (request.attributeVariable != 0 && request.attributeVariable != -1) {
    verticalTitle = first;
    return CreateResponseComponents(*project, true, 0);
  }
  const int n = static_cast<int>(request.responseVariables.size());
  verticalTitle = n == 1 ? first : "Response";
  int made = 0;
  for (int i = 0; i < n; ++i) made += CreateResponseComponents(*project, false, i) ? 1 : 0;
  // Counts responses, not components: one response with both symbols and a curve is still one. If
  // three are requested and just one yields components, the flag stays false.
  multipleResponses = made > 1;
  if (made == 0)
    grapher::AddToProjectLog(host_.ProjectLog(), "XY diagram has no contents - abandoned\r\n", grapher::kLogFailure);
  return made > 0;
}

void CPlotContentsXY::AddDefaultRules(PlotComponentXY& c, const grapher::ProjectDoc& project) const {
  const grapher::CProjectSettings& s = project.GetInfo().settings;
  const bool weights = project.GetConInfo().analysisType >= 4;
  const int a = horizontalAxis, b = verticalAxis;
  switch (Diagram()->Request().xItemKind) {
    case 0:
      // The limits are multiplied by 100 for the rule: settings of 0.05 and 1 become 5 and 100.
      if (weights) c.AddColumnRule(22, "Weight", false, 100 * s.speciesW[0], 100 * s.speciesW[1], 0);
      c.AddFitRules(true, a, b);
      break;
    case 1:
      if (weights) c.AddColumnRule(24, "Weight", false, 100 * s.sampleW[0], 100 * s.sampleW[1], 0);
      c.AddFitRules(false, a, b);
      break;
    case 2:
      c.AddAxesRule(7, "tVal", true, s.EnvTVal[0], s.EnvTVal[1], a, b, true);
      c.AddAxesRule(10, "CorE", true, s.EnvCorE[0], s.EnvCorE[1], a, b, true);
      break;
    case 3:
      c.AddAxesRule(15, "tVal.Pas", true, s.PasTVal[0], s.PasTVal[1], a, b, true);
      c.AddAxesRule(18, "CorE.Pas", true, s.PasCorE[0], s.PasCorE[1], a, b, true);
      break;
    default:
      break;
  }
}

bool CPlotContentsXY::CreateResponseComponents(grapher::ProjectDoc& project, bool surface, int i) {
  const PlotRequest& request = Diagram()->Request();
  if (i < 0 || i >= static_cast<int>(request.responseVariables.size())) return false;
  // The variables are checked before anything is changed or built, so a missing one skips this
  // response and leaves the transform choices untouched.
  if (!project.FindVariable(request.xVariable) || !project.FindVariable(request.responseVariables[static_cast<std::size_t>(i)]) ||
      (surface && !project.FindVariable(request.attributeVariable)))
    return false;
  const std::string vertical =
      i < static_cast<int>(request.verticalTitles.size()) ? request.verticalTitles[static_cast<std::size_t>(i)] : "";
  const std::string kind = surface ? "XYZ scatter" : "XY scatter";
  const std::string title =
      surface ? "\"" + request.horizontalTitle + "\"-\"" + vertical + "\"-\"" + request.attributeName + "\" "
              : "\"" + request.horizontalTitle + "\"-\"" + vertical + "\" ";
  verticalTransform = -1;
  verticalJitter = false;
  // The vertical choice starts afresh with each response. The horizontal one is cleared just for
  // the first, so later responses keep the transformation and jitter chosen there and share one
  // horizontal axis.
  if (i == 0) {
    horizontalTransform = -1;
    horizontalJitter = false;
  }
  const int responseModel =
      i < static_cast<int>(request.responseModels.size()) ? request.responseModels[static_cast<std::size_t>(i)] : 0;
  std::unique_ptr<PlotComponentXY> model;
  if (surface && request.modelType != 0)
    model = std::make_unique<CPlotCompXYModel3D>(Host());
  else if (!surface && responseModel != 0)
    model = std::make_unique<CPlotCompXYModel2D>(Host());
  std::unique_ptr<CPlotCompXYSymbols> symbols;
  if (!model || request.supplementWithData) symbols = std::make_unique<CPlotCompXYSymbols>(Host());
  for (PlotComponentXY* c : {static_cast<PlotComponentXY*>(model.get()), static_cast<PlotComponentXY*>(symbols.get())})
    if (c) {
      c->SetDiagram(Diagram());
      AddDefaultRules(*c, project);
    }
  // The model goes first because the symbols below take the binomial totals from it. A failed
  // Setup of either gives up the whole response, and the unique pointers free both components.
  if (model) {
    if (!model->Setup(*this, kind, title, i)) return false;
    model->labelMode = request.labelling >= 2 ? 3 : 0;
  }
  if (symbols) {
    if (!symbols->Setup(*this, kind, title + "scatter", i)) return false;
    symbols->labelMode = std::clamp(request.labelling, 0, 3);
    std::vector<float> totals;
    if (model && model->GetModelType() >= 3 && model->GetModel() && model->GetModel()->GetBinomialTotals(totals))
      symbols->ApplyBinomialTotals(totals);
  }
  bool added = false;
  // A count of 0, or the -1 that stands for no label items, discards the component.
  if (symbols && symbols->GetIncludedCount() >= 1) {
    AddComponent(std::move(symbols));
    added = true;
  }
  if (model && model->GetIncludedCount() >= 1) {
    AddComponent(std::move(model));
    added = true;
  }
  return added;
}

// Takes the mean of the components' banking ratios, in which a component counts once however many
// points it has. Where curves and symbols are both present just the curves count: curve ratios of
// 0.4 and 0.8 give 0.6, whatever the symbols' ratios are. A surface rules banking out, and with no
// usable ratio the result is 1.
std::optional<double> CPlotContentsXY::BankingFactor() const {
  bool curves = false, symbols = false;
  for (const auto& c : Components())
    if (const PlotComponentXY* xy = AsXY(c)) {
      if (xy->GetRole() == PlotComponentXY::Role::Surface) return std::nullopt;
      curves |= xy->GetRole() == PlotComponentXY::Role::Curve;
      symbols |= xy->GetRole() == PlotComponentXY::Role::Symbols;
    }
  double sum = 0;
  int count = 0;
  for (const auto& c : Components()) {
    const PlotComponentXY* xy = AsXY(c);
    if (!xy || (curves && symbols && xy->GetRole() != PlotComponentXY::Role::Curve)) continue;
    std::vector<float> x, y;
    double ratio = 0;
    if (xy->GetXYData(x, y) && grapher::GetBankingAspectRatio(x, y, ratio, 20, 0.5)) {
      sum += ratio;
      ++count;
    }
  }
  return count ? sum / count : 1.0;
}

bool CPlotContentsXY::SetupWorldTransform() {
  std::optional<XYExtent> extent;
  for (const auto& c : Components()) {
    const auto& h = c->ranges.horizontal;
    const auto& v = c->ranges.vertical;
    if (!h.IsValid() || !v.IsValid()) continue;
    const XYExtent e{h.GetMinimum() * h.GetScale(), h.GetMaximum() * h.GetScale(), v.GetMinimum() * v.GetScale(),
                     v.GetMaximum() * v.GetScale()};
    if (!extent) {
      extent = e;
      continue;
    }
    extent->xmin = std::min(extent->xmin, e.xmin), extent->xmax = std::max(extent->xmax, e.xmax);
    extent->ymin = std::min(extent->ymin, e.ymin), extent->ymax = std::max(extent->ymax, e.ymax);
  }
  if (!extent) return false;
  const XYExtent found = *extent;
  extent = WidenFlatExtent(found, keepAspectRatio);
  if (!extent) {
    // Constant values on both axes (a column of one value against another) give no frame.
    Host().ShowMessage(grapher::Format("Cannot create the XY(Z) diagram:\r\nAll its points lie at one place "
                                       "(horizontal value %g, vertical value %g): the values of at least one axis "
                                       "must differ.",
                                       found.xmin, found.ymin));
    return false;
  }

  // Each shown title stands beyond its axis's tick labels, in room of its own.
  WorldRect target = plotArea;
  // Negative amounts shrink the area. One label height is then set aside for the tick labels and a
  // second for a shown, non-empty title: at a font size of 10 the left side moves in by 20 with a
  // title and by 10 without.
  target.Inflate(-verticalAxisSpace, -horizontalAxisSpace);
  target.left += labelFontSize * (showVerticalTitle && !verticalTitle.empty() ? 2 : 1);
  target.bottom += labelFontSize * (showHorizontalTitle && !horizontalTitle.empty() ? 2 : 1);

  std::vector<float> h, v;
  float hFrom = 0, hTo = 0, vFrom = 0, vTo = 0;
  // A fixed range in the request replaces the data extent for the ticks, but the extent itself is
  // still what the world limits store below.
  if (Diagram() && Diagram()->Request().GetFixedRange(hFrom, hTo, vFrom, vTo)) {
    if (!FixedRangeTicks(hFrom, hTo, h) || !FixedRangeTicks(vFrom, vTo, v)) return false;
  } else if (!grapher::GetNiceAxisRange(extent->xmin, extent->xmax, h, 5, 0.02) ||
             !grapher::GetNiceAxisRange(extent->ymin, extent->ymax, v, 5, 0.02)) {
    return false;
  }
  // The frame runs from the first tick to the last, not between the data's own limits.
  const WorldRect data(h.front(), v.front(), h.back(), v.back());
  float aspect = 1;
  bool banked = false;
  if (Settings().banking45) {
    const double heightOverWidth = std::fabs(data.top - data.bottom) / (data.right - data.left);
    if (const auto factor = BankingFactor()) {
      // A cancelled prompt leaves the aspect at 1 and banked false, so the diagram is still made,
      // without banking.
      const auto accepted = ConfirmBankingRatio(Host(), SuggestedBankingRatio(*factor, heightOverWidth));
      if (accepted) {
        // The accepted ratio is divided by that of the data: a frame 10 high and 40 wide has 0.25,
        // so an accepted 0.5 gives an aspect of 2.
        aspect = static_cast<float>(*accepted / heightOverWidth);
        banked = true;
      }
    }
  }
  const std::optional<Scaling> transform = data.CalcTransform1(target, banked || keepAspectRatio, aspect);
  if (!transform) return false;
  // Members are written after the last step that can fail, so a false return leaves the earlier
  // limits, ticks and transform in place.
  worldXMin = extent->xmin, worldXMax = extent->xmax, worldYMin = extent->ymin, worldYMax = extent->ymax;
  horizontalTicks = std::move(h);
  verticalTicks = std::move(v);
  worldToPage = *transform;
  return true;
}

// One colour per response would override the class colours, so a component with more than one
// class turns recolouring off for the whole diagram. Curves and surfaces with a model type above 1
// are exempt from that test; components that are not XY ones are not.
bool CPlotContentsXY::ShouldRecolour() const {
  if (!multipleResponses || !Diagram() || !Diagram()->Request().colourCodeContents) return false;
  for (const auto& c : Components()) {
    const PlotComponentXY* xy = AsXY(c);
    const bool fittedModel = xy && xy->GetRole() != PlotComponentXY::Role::Symbols && xy->GetModelType() > 1;
    if (!fittedModel && c->classification.GetClassCount() > 1) return false;
  }
  return true;
}

// Works on the tail composite of root, so it must run right after the component's CreateObjects,
// before another component adds its own.
void CPlotContentsXY::Recolour(const PlotComponentXY& component, CDiagrComposite& root) {
  const auto& colours = DefaultAttributes().responseColours;
  const draw::ColorRef colour =
      colours[static_cast<std::size_t>(ResponseColourIndex(component.responseIndex, static_cast<int>(colours.size())))];
  if (CDiagrComposite* tail = root.GetTailComposite()) {
    Color c;
    c.SetRGB(colour);
    tail->SetDrawColor(c);
    tail->SetFillColor(c);
  }
  if (legend.GetItemCount() == 0) return;
  const bool curve = component.GetRole() == PlotComponentXY::Role::Curve;
  const int section = legend.FindSection(curve ? "Response Curves" : "SYMBOLS");
  const std::vector<std::int32_t>& responses = Diagram()->Request().responseVariables;
  const int index = component.responseIndex;
  if (section >= 0 && index >= 0 && index < static_cast<int>(responses.size())) {
    legend.SetCurrentSection(section);
    // The item is found by the response's variable id, the same key AddResponseItem uses for
    // symbols.
    legend.SetItemColor(responses[static_cast<std::size_t>(index)], colour);
  }
  legend.ResetCurrentSection();
}

bool CPlotContentsXY::CreateComposite(CDiagrComposite*& root) {
  auto composite = std::make_unique<CDiagrComposite>("GradPlot Diagram", 0);
  CreateAxes(*composite);
  // Must be set before the components draw, as DrawXYSymbols reads it to choose its legend section
  // and items.
  recolourResponses = ShouldRecolour();
  int made = 0;
  // Every response's data points first, so that the labels of the curves and contours keep
  // clear of all of them.
  for (const bool symbols : {true, false})
    for (const auto& c : Components()) {
      const PlotComponentXY* xy = AsXY(c);
      if ((xy && xy->GetRole() == PlotComponentXY::Role::Symbols) != symbols) continue;
      // A component that drew nothing is passed over before Recolour, which would otherwise colour
      // whatever composite came last before it.
      if (!c->CreateObjects(*this, *composite)) continue;
      ++made;
      if (xy && recolourResponses) Recolour(*xy, *composite);
    }
  if (made == 0) {
    Host().ShowMessage(kNoActiveComponent);
    return false;
  }
  CreateLegend(*composite);
  // Ownership passes to the caller here. On the failure above root is left as it was and the
  // composite is freed.
  root = composite.release();
  return true;
}

std::unique_ptr<PlotContents> CPlotContentsXY::Clone() const {
  auto copy = PlotContents::Clone();
  if (auto* xy = dynamic_cast<CPlotContentsXY*>(copy.get())) {
    // Create is where multipleResponses is worked out, so a copy that is redrawn without it needs
    // the value to be recoloured in the same way.
    xy->multipleResponses = multipleResponses;
    xy->recolourResponses = recolourResponses;
  }
  return copy;
}

}  // namespace graph::plots
