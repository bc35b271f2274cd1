#include "PlotCompXYSymbols.h"

#include <optional>

#include "ItemLegend.h"
#include "OrdinationFrame.h"
#include "PieSlices.h"
#include "attributes/DiagrAttributes.h"
#include "contents/PlotContentsXY.h"
#include "document/ProjectDoc.h"
#include "document/diagram.h"
#include "drawing/LabelPlacement.h"
#include "envelopes/Envelopes.h"
#include "items/BinomialProportions.h"
#include "items/SeriesLine.h"
#include "objects/GrPieSymbol.h"
#include "objects/grlabel.h"
#include "objects/grpolyline.h"
#include "objects/grsymbol.h"
#include "parts/DiagrComposite.h"
#include "services/ShellServices.h"

namespace graph {

namespace {

// The series lines of the project's current series collection of the item kind.
void CreateSeriesLines(CPlotContents& contents, int kind, const std::vector<int>& items,
                       const std::vector<CPosition>& points, const CRect1& plot, bool legendOn, CDiagrComposite& into) {
  const grapher::CProjectDoc* project = contents.Project();
  if (!project) return;
  const grapher::CProjectInfo& info = project->GetInfo();
  const int current = info.currentSeries[kind];
  if (current < 0 || current >= static_cast<int>(info.seriesCollections[kind].size())) return;
  const grapher::CSeriesCollection& series = *info.seriesCollections[kind][current];
  const auto& table = contents.DefaultAttributes().series[kind];
  bool sectionChosen = false;
  int made = 0;
  for (int s = 0; s < series.GetCount(); ++s) {
    if (series.GetSeriesLength(s) < 2) continue;
    std::vector<int> positions;
    const bool whole = series.GetSeriesPositions(s, items, true, positions);
    if (!whole && !info.settings.plotIncomplSeries) continue;
    std::vector<std::optional<CPosition>> members;
    for (int p : positions)
      members.push_back(p >= 0 && p < static_cast<int>(points.size()) ? std::optional(points[static_cast<std::size_t>(p)])
                                                                      : std::nullopt);
    const auto line = SeriesLinePoints(members, plot, info.settings.plotIncomplSeries);
    if (!line) continue;
    const CAttributes& record = table[static_cast<std::size_t>(SeriesAttributeIndex(s, static_cast<int>(table.size())))];
    auto polyline = std::make_unique<CGrPolyLine>(contents.Diagram(), *line, record);
    polyline->SetName(series.GetSeries(s).name);
    into.Add(std::move(polyline));
    ++made;
    if (legendOn) {
      if (!sectionChosen) contents.legend.SelectSection("SERIES OF " + ItemSectionTitle(kind, true));
      sectionChosen = true;
      contents.legend.AddLineItem(s, record, series.GetSeries(s).name);
    }
  }
  if (legendOn) contents.legend.ResetCurrentSection();
}

}  // namespace

bool CPlotCompXYSymbols::Setup(CPlotContentsXY& contents, const std::string& kindText, const std::string& title,
                               int response) {
  const bool made = CPlotComponentXY::Setup(contents, kindText, title, response);
  name += " scatter";
  ComputeRanges();
  return made;
}

void CPlotCompXYSymbols::ComputeRanges() {
  PlotData data;
  GatherData(data, false);
  ranges.horizontal.Compute(data.x);
  ranges.vertical.Compute(data.y);
}

bool CPlotCompXYSymbols::GetXYData(std::vector<float>& x, std::vector<float>& y) const {
  PlotData data;
  if (!GatherData(data, false)) return false;
  x = std::move(data.x);
  y = std::move(data.y);
  return true;
}

bool CPlotCompXYSymbols::ApplyBinomialTotals(const std::vector<float>& totals) {
  std::vector<float> values;
  if (!diagram_ || !diagram_->GetFloatValues(verticalVariable, values)) return false;
  graph::ApplyBinomialTotals(values, yItems, GetEffectiveAvailability(), totals);
  diagram_->SetFloatValues(verticalVariable, values);
  ComputeRanges();
  return true;
}

bool CPlotCompXYSymbols::CreateObjects(CPlotContents& contents, CDiagrComposite& root) {
  PlotData data;
  GatherData(data, false);
  if (labelMode == 3) labelMode = 1;
  if (labelMode != 0) FormatLabels(data);
  const CRect1 plot = contents.GetEnclosingRectangle(false, false);
  const CScaling& scaling = contents.GetScaling();
  const float sx = ranges.horizontal.GetScale(), sy = ranges.vertical.GetScale();
  const CDiagrAttributes& attributes = contents.DefaultAttributes();
  grapher::CProjectDoc* project = contents.Project();
  const bool legendOn = project && project->GetInfo().settings.insertLegend;
  const auto* xy = dynamic_cast<const CPlotContentsXY*>(&contents);
  const bool recolour = xy && xy->recolourResponses;
  const std::size_t n = data.items.size();

  std::vector<CPosition> points(n);
  for (std::size_t i = 0; i < n; ++i) points[i] = scaling.Transform(CPosition(data.x[i] * sx, data.y[i] * sy));
  auto composite = std::make_unique<CDiagrComposite>(name, 0x200);
  auto series = std::make_unique<CDiagrComposite>("Series", 0);
  CreateSeriesLines(contents, itemKind, data.items, points, plot, legendOn, *series);

  std::optional<PieSlices> pies;
  if (project) {
    std::string problem;
    pies = PieSlices::Prepare(*project, itemKind, problem);
    if (!problem.empty()) Shell().ShowMessage(problem);
    if (pies) displayCode |= kPies;
  }
  const std::string section = recolour ? "SYMBOLS"
                              : pies   ? (pies->SamplesPlotted() ? "SAMPLE PIES CLASSES" : "SPECIES PIES CLASSES")
                                       : ItemSectionTitle(itemKind, true);
  if (legendOn) contents.legend.SelectSection(section);

  auto symbols = std::make_unique<CDiagrComposite>("Symbols", 0);
  auto labels = std::make_unique<CDiagrComposite>("Labels", 0);
  const CPosition origin = scaling.Transform(CPosition(0, 0));
  const auto& names = data.classes.GetClassNames();
  std::vector<float> plottedX, plottedY;
  std::vector<int> plottedClasses;
  for (std::size_t i = 0; i < n; ++i) {
    if (!plot.Contains(points[i])) continue;
    const int c = i < data.classes.GetClasses().size() && data.classes.GetClasses()[i] < CDiagrAttributes::kClasses
                      ? data.classes.GetClasses()[i]
                      : 0;
    const CAttributes& record = attributes.symbols[itemKind][c];
    std::vector<float> slices;
    std::vector<int> levels;
    std::unique_ptr<CGrObject> symbol;
    if (pies && pies->Slices(data.items[i], slices, levels)) {
      const CAttributes& pieRecord = pies->SamplesPlotted() ? attributes.samplePies : attributes.speciesPies;
      symbol = std::make_unique<CGrPieSymbol>(contents.Diagram(), points[i], pieRecord, pies->LevelCount(), levels, slices,
                                              !pies->SamplesPlotted(), Shell());
      if (legendOn)
        for (int level : levels) {
          CAttributes area = pieRecord;
          int fill = 0;
          Shell().GetClassFill(level, !pies->SamplesPlotted(), area.fillColor, fill);
          area.fillType = fill;
          contents.legend.AddAreaItem(level, area,
                                      level < static_cast<int>(pies->ClassNames().size()) ? pies->ClassNames()[static_cast<std::size_t>(level)] : "");
        }
    } else {
      symbol = std::make_unique<CGrSymbol>(contents.Diagram(), points[i], record);
      if (legendOn && !recolour)
        contents.legend.AddSymbolItem(c, record, c < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(c)] : "");
    }
    const int id = symbol->GetId();
    symbols->Add(std::move(symbol));
    RegisterItemObject(contents, itemKind, data.items[i], id);
    plottedX.push_back(points[i].x);
    plottedY.push_back(points[i].y);
    plottedClasses.push_back(c);
    if (labelMode != 0) {
      CPosition at = points[i];
      const LabelPlacement place = GetLabelPlacement(origin, at, std::max(record.symbolSize, 0.002f));
      auto label = std::make_unique<CGrLabel>(contents.Diagram(), at, data.labels[i].GetText(), id,
                                              attributes.itemLabels[itemKind], place.horizontal, place.vertical, false);
      RegisterItemObject(contents, itemKind, data.items[i], label->GetId());
      labels->Add(std::move(label));
    }
  }
  if (legendOn) contents.legend.ResetCurrentSection();
  if (symbols->GetCount() == 0) return false;

  if (project && EnvelopesWanted(project->GetInfo().settings, itemKind)) {
    EnvelopeClasses envelopeClasses;
    envelopeClasses.classOfPoint = plottedClasses;
    envelopeClasses.names = data.classes.GetClassNames();
    for (std::size_t c = 0; c < envelopeClasses.names.size(); ++c)
      envelopeClasses.attributes.push_back(attributes.symbols[itemKind][c < CDiagrAttributes::kClasses ? c : 0]);
    // The points are page points already.
    if (!CreateEnvelopes(plottedX, plottedY, envelopeClasses, CScaling(), plot, contents.Diagram(), *composite,
                         legendOn ? &contents.legend : nullptr, EnvelopeOptions{}))
      Shell().ShowMessage(name + ":\r\n Cannot create symbol envelopes");
  }
  if (legendOn && recolour && !pies) {
    const std::vector<std::int32_t>& responses = diagram_->Request().responseVariables;
    if (responseIndex >= 0 && responseIndex < static_cast<int>(responses.size())) {
      contents.legend.SelectSection("SYMBOLS");
      contents.legend.AddAreaItem(responses[static_cast<std::size_t>(responseIndex)], attributes.symbols[itemKind][0],
                                  verticalTitle);
      contents.legend.ResetCurrentSection();
    }
  }
  AppendIfFilled(*composite, series.release());
  composite->Add(symbols.release(), true, true);
  AppendIfFilled(*composite, labels.release());
  root.Add(std::move(composite));
  return true;
}

}  // namespace graph
