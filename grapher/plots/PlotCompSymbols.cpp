#include "PlotCompSymbols.h"

#include "ItemLegend.h"
#include "OrdinationFrame.h"
#include "attributes/DiagrAttributes.h"
#include "document/ProjectDoc.h"
#include "document/diagram.h"
#include "drawing/LabelPlacement.h"
#include "envelopes/Envelopes.h"
#include "objects/grlabel.h"
#include "objects/grpolyline.h"
#include "objects/grsymbol.h"
#include "parts/DiagrComposite.h"
#include "plot/PlotContents.h"
#include "services/ShellServices.h"

namespace graph {

namespace {

// The series lines of the project's active series collection of the item kind.
void CreateSeriesLines(const OrdinationFrame& f, const PlotData& data, const std::vector<CPosition>& points,
                       const std::vector<bool>& inside, CDiagrComposite& into) {
  const grapher::CProjectDoc* project = f.project;
  const int kind = f.component.itemKind;
  if (!project) return;
  const grapher::CProjectInfo& info = project->GetInfo();
  const int current = info.currentSeries[kind];
  if (current < 0 || current >= static_cast<int>(info.seriesCollections[kind].size())) return;
  const grapher::CSeriesCollection& series = *info.seriesCollections[kind][current];
  const bool incomplete = info.settings.plotIncomplSeries;
  bool sectionChosen = false;
  for (int s = 0; s < series.GetCount(); ++s) {
    if (series.GetSeriesLength(s) < 2) continue;
    std::vector<int> positions;
    const bool complete = series.GetSeriesPositions(s, data.items, true, positions);
    std::vector<CPosition> line;
    bool whole = complete;
    for (int p : positions) {
      if (p < 0 || p >= static_cast<int>(points.size()) || !inside[p]) {
        whole = false;
        continue;
      }
      line.push_back(points[p]);
    }
    if ((!whole && !incomplete) || line.size() < 2) continue;
    const CAttributes& record = f.attributes.series[kind][s < CDiagrAttributes::kSeries ? s : 0];
    auto polyline = std::make_unique<CGrPolyLine>(f.contents.Diagram(), line, record);
    polyline->SetName(series.GetSeries(s).name);
    into.Add(std::move(polyline));
    if (f.legendOn) {
      if (!sectionChosen) f.contents.legend.SelectSection("SERIES OF " + series.GetName());
      sectionChosen = true;
      f.contents.legend.AddLineItem(s, record, series.GetSeries(s).name);
    }
  }
}

}  // namespace

bool CPlotCompSymbols::CreateObjects(CPlotContents& contents, CDiagrComposite& root) {
  PlotData data;
  GetPlotData(data);
  if (labelMode != 0) FormatLabels(data);
  const OrdinationFrame f(contents, *this);
  const std::size_t n = data.items.size();
  std::vector<int> classes(n, 0);
  for (std::size_t i = 0; i < n && i < data.classes.GetClasses().size(); ++i) {
    const int c = data.classes.GetClasses()[i];
    classes[i] = c < CDiagrAttributes::kClasses ? c : 0;
  }
  std::vector<CPosition> points(n);
  std::vector<bool> inside(n);
  for (std::size_t i = 0; i < n; ++i) {
    points[i] = f.P(data.x[i], data.y[i]);
    inside[i] = f.r.Contains(points[i]);
  }
  auto series = std::make_unique<CDiagrComposite>("Series", 0);
  CreateSeriesLines(f, data, points, inside, *series);
  auto circles = std::make_unique<CDiagrComposite>("VanDobben Circles", 0);
  CreateVanDobbenCircles(f, data.items, data.x, data.y, classes, *circles);

  auto symbols = std::make_unique<CDiagrComposite>("Symbols", 0);
  auto labels = std::make_unique<CDiagrComposite>("Labels", 0);
  const bool section = f.legendOn && contents.legend.FindSection(ItemSectionTitle(itemKind, false)) < 0;
  if (section)
    contents.legend.SelectSection(ItemSectionTitle(itemKind, false));
  else if (f.legendOn)
    contents.legend.ResetCurrentSection();
  std::vector<float> plottedX, plottedY;
  std::vector<int> plottedClasses;
  for (std::size_t i = 0; i < n; ++i) {
    if (!inside[i]) continue;
    const CAttributes& record = f.ClassRecord(false, classes[i]);
    auto symbol = std::make_unique<CGrSymbol>(contents.Diagram(), points[i], record);
    const int id = symbol->GetId();
    symbols->Add(std::move(symbol));
    plottedX.push_back(points[i].x);
    plottedY.push_back(points[i].y);
    plottedClasses.push_back(classes[i]);
    if (section) {
      const auto& names = data.classes.GetClassNames();
      contents.legend.AddSymbolItem(classes[i], record, classes[i] < static_cast<int>(names.size()) ? names[classes[i]] : "");
    }
    f.Register(data.items[i], id);
    if (labelMode != 0) {
      // The label sits beside the symbol, to its right.
      CPosition at(points[i].x + record.symbolSize, points[i].y);
      const LabelPlacement place = GetLabelPlacement(points[i], at, record.symbolSize);
      auto label = std::make_unique<CGrLabel>(contents.Diagram(), at, data.labels[i].GetText(), id,
                                              f.attributes.itemLabels[itemKind], place.horizontal, place.vertical, false);
      f.Register(data.items[i], label->GetId());
      labels->Add(std::move(label));
    }
  }
  if (symbols->GetCount() == 0) return false;
  auto composite = std::make_unique<CDiagrComposite>(name, 512);
  AppendIfFilled(*composite, circles.release());
  AppendIfFilled(*composite, series.release());
  composite->Add(symbols.release(), true, true);
  AppendIfFilled(*composite, labels.release());
  if (f.project && EnvelopesWanted(f.project->GetInfo().settings, itemKind)) {
    EnvelopeClasses envelopeClasses;
    envelopeClasses.classOfPoint = plottedClasses;
    envelopeClasses.names = data.classes.GetClassNames();
    for (std::size_t c = 0; c < envelopeClasses.names.size(); ++c)
      envelopeClasses.attributes.push_back(f.ClassRecord(false, static_cast<int>(c)));
    // The points are page points already.
    if (!CreateEnvelopes(plottedX, plottedY, envelopeClasses, CScaling(), f.r, contents.Diagram(), *composite,
                         f.legendOn ? &contents.legend : nullptr, EnvelopeOptions{}))
      Shell().ShowMessage(name + ":\r\n Cannot create symbol envelopes");
  }
  root.Add(std::move(composite));
  return true;
}

}  // namespace graph
