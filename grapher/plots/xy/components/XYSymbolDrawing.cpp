/*
 * Turns the gathered items of an XY component into page objects and legend entries. DrawXYSymbols
 * scales and transforms the values into page points, uses the same points for the series lines and
 * the symbols, and settles between pies, class symbols and one item per response before it draws.
 * The parts are built apart and join the component's composite only once at least one symbol has
 * been made. The legend's current section is shared state: it is selected before the symbols are
 * drawn and reset afterwards.
 */
#include "plots/xy/components/XYSymbolDrawing.h"

#include <memory>
#include <optional>

#include "graph/document/Diagram.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/plotbase/PlotContents.h"
#include "plots/ItemLegend.h"
#include "plots/ItemSymbols.h"
#include "plots/OrdinationFrame.h"
#include "plots/PieValues.h"
#include "plots/xy/components/PlotComponentXY.h"
#include "plots/xy/contents/PlotContentsXY.h"
#include "project/document/ProjectDoc.h"

namespace graph::plots {

namespace {

// The pies of the component's items, when the project asks for them and its data allow them.
std::optional<PieValues> SetupXYPies(PlotComponentXY& component, const grapher::ProjectDoc& project) {
  grapher::CClassInfo sliceClasses;
  grapher::CAvailability slices;
  if (!component.PreparePieClasses(sliceClasses, slices)) return std::nullopt;
  std::optional<PieValues> pies = PieValues::Make(project, component.itemKind, slices, sliceClasses);
  // Clearing the flag when no pies can be made keeps the display code in step with the ordinary
  // symbols drawn instead.
  if (!pies) component.displayCode &= ~PlotComponent::kPies;
  return pies;
}

// The legend item of a recoloured response; the contents gives it the response's colour.
void AddResponseItem(const PlotComponentXY& component, const ObjectAttributes& record, Legend& legend) {
  const CDiagram* diagram = component.Diagram();
  if (!diagram) return;
  const std::vector<std::int32_t>& responses = diagram->Request().responseVariables;
  const int at = component.responseIndex;
  // The default responseIndex of -1, or an index past the end of the request's list, adds no item.
  if (at < 0 || at >= static_cast<int>(responses.size())) return;
  legend.SelectSection("SYMBOLS");
  // The response's variable id is the key of the item, by which Recolour in the contents later
  // finds it to set the colour.
  legend.AddAreaItem(responses[static_cast<std::size_t>(at)], record, component.verticalTitle);
  legend.ResetCurrentSection();
}

}  // namespace

bool DrawXYSymbols(PlotComponentXY& component, PlotContents& contents, const PlotData& data,
                   const XYSymbolLayer& layer, CDiagrComposite& composite) {
  const WorldRect plot = contents.GetEnclosingRectangle(false, false);
  const Scaling& scaling = contents.GetScaling();
  const float sx = component.ranges.horizontal.GetScale(), sy = component.ranges.vertical.GetScale();
  const CDiagrAttributes& attributes = contents.DefaultAttributes();
  const grapher::ProjectDoc* project = contents.Project();
  const bool legendOn = project && project->GetInfo().settings.insertLegend;
  const auto* xy = dynamic_cast<const CPlotContentsXY*>(&contents);
  const bool recolour = xy && xy->recolourResponses;
  const int kind = component.itemKind;

  // Runs parallel to data.items. Values are multiplied by the scale of the axis range before the
  // page transform, just as SetupWorldTransform does with the range ends when it fits the frame.
  std::vector<Position> points(data.items.size());
  for (std::size_t i = 0; i < points.size(); ++i)
    points[i] = scaling.Transform(Position(data.x[i] * sx, data.y[i] * sy));
  auto series = std::make_unique<CDiagrComposite>("Series", 0);
  CreateSeriesLines(contents, SeriesLinesRequest{kind, &data.items, &points, plot, legendOn,
                                                 ItemSectionTitle(kind, true), OutsideMember::DropsLine},
                    *series);

  const std::optional<PieValues> pies = project ? SetupXYPies(component, *project) : std::nullopt;
  // Recolouring takes precedence over pies here, because Recolour looks for the response's item in
  // this same section.
  const std::string section = recolour ? "SYMBOLS"
                              : pies   ? (pies->SamplesPlotted() ? "SAMPLE PIES CLASSES" : "SPECIES PIES CLASSES")
                                       : ItemSectionTitle(kind, true);
  if (legendOn) contents.legend.SelectSection(section);
  SymbolStyle style;
  style.classRecords = &attributes.symbols[layer.attributeKind];
  style.labelRecord = component.labelMode != 0 ? &attributes.itemLabels[layer.attributeKind] : nullptr;
  style.sizes = layer.sizes;
  style.zero = layer.zero;
  style.zeroMode = layer.zeroMode;
  style.pies = pies ? &*pies : nullptr;
  style.pieRecord = pies && pies->SamplesPlotted() ? &attributes.samplePies : &attributes.speciesPies;
  // Recoloured responses show one item per response instead of their classes.
  style.legendItems = legendOn && (!recolour || pies);
  // The data origin is moved to the page first, since the points are page positions too.
  style.labelsAwayFrom = scaling.Transform(Position(0, 0));
  auto symbols = std::make_unique<CDiagrComposite>(layer.symbolsName, 0);
  auto labels = std::make_unique<CDiagrComposite>(layer.labelsName, 0);
  const DrawnSymbols drawn =
      DrawItemSymbols(component.Host(), contents, kind, data, points, plot, style, *symbols, *labels);
  if (legendOn) contents.legend.ResetCurrentSection();
  // Leaving here frees the series, symbols and labels, as the composite has received none of them
  // yet.
  if (symbols->GetCount() == 0) return false;

  CreateClassEnvelopes(component.Host(), contents, kind, drawn, data.classes, attributes.symbols[layer.attributeKind],
                       plot, component.GetName(), composite, layer.envelopeHelp);
  // Pies keep their class items even when responses are recoloured, so the single response item is
  // added just when no pies are drawn.
  if (legendOn && recolour && !pies) AddResponseItem(component, attributes.symbols[layer.attributeKind][0], contents.legend);
  AppendIfFilled(composite, series.release());
  composite.Add(symbols.release(), true, true);
  AppendIfFilled(composite, labels.release());
  return true;
}

}  // namespace graph::plots
