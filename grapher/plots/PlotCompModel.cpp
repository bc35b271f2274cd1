/*
 * Draws an attribute over the ordination plane, as sized symbols or as the contours of a fitted
 * surface. SetupModel comes first: it stores the attribute in the diagram and, for model types,
 * fits the model and builds the surface. CreateObjects then only draws what is held, so a model
 * type without a surface yields nothing. Serialize keeps the model and surface together with the
 * settings, which lets a loaded plot take the same drawing path.
 */
#include "plots/PlotCompModel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "graph/document/Diagram.h"
#include "graph/document/GraphDoc.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/plotbase/PlotContents.h"
#include "plots/ItemLegend.h"
#include "plots/ItemSymbols.h"
#include "plots/OrdinationFrame.h"
#include "plots/xy/components/BinomialTotals.h"
#include "plots/xy/components/ResponseModel.h"
#include "plots/xy/items/LineLabel.h"
#include "plots/xy/items/PlacedBoxes.h"
#include "plots/xy/surfaces/AttributeSymbolSizes.h"
#include "plots/xy/surfaces/DiagramSurface.h"
#include "project/document/ProjectDoc.h"
#include "project/variables/VarFloat.h"

namespace graph::plots {

namespace {

constexpr int kAttributePlotEnvelopeHelp = 646;

const char* TypeSuffix(int type) {
  switch (type) {
    case CPlotCompModel::kSymbolPlot: return " symbol plot";
    case CPlotCompModel::kLoess: return " loess model";
    case CPlotCompModel::kGlm: return " GLM model";
    default: return " GAM model";
  }
}

// A scale factor near 0 or 1 leaves the scores as they are (the factor has no units).
void Scale(std::vector<float>& values, float factor) {
  // Without the first test a factor of 0 would collapse the scores onto the origin.
  if (std::fabs(factor) < 1e-6f || std::fabs(factor - 1) < 1e-6f) return;
  for (float& v : values) v *= factor;
}

// Returns the id of the new diagram variable; SetupModel treats a negative id as failure.
int AddDiagramVariable(CDiagram& diagram, const std::string& name, const std::vector<float>& values) {
  grapher::CVarFloat variable(name, static_cast<int>(values.size()));
  variable.SetValues(values);
  return diagram.AddFloatVariable(variable, name);
}

}  // namespace

std::vector<float> ComputeSymbolSizes(const std::vector<float>& values, float smallest, float largest,
                                      bool valueIsDiameter) {
  return AttributeSymbolSizes(values, smallest, largest, valueIsDiameter);
}

CPlotCompModel::CPlotCompModel(const PlotHost& host)
    : PlotComponentOrd(host),
      symbolSizeMin(host.Settings().symbolSizeMin),
      symbolSizeMax(host.Settings().symbolSizeMax) {
  // Symbol plots use this code too; DrawsPies tells them from surfaces by the absence of a model.
  displayCode = kAttributeModel;
}

// Reading and writing share this one sequence, so the order is the file format: the largest size
// precedes the smallest, and the plot type is held to the range from kSymbolPlot to kGam.
void CPlotCompModel::Serialize(Archive& ar) {
  PlotComponentOrd::Serialize(ar);
  smoothing_.Serialize(ar);
  ar.Io(symbolSizeMax);
  ar.Io(symbolSizeMin);
  ar.Io(plotName);
  ar.IoBounded(plotType_, kSymbolPlot, kGam);
  if (ar.IsStoring()) {
    ar.WriteObject(model_.get());
  } else {
    model_ = ar.ReadOwned<CModel>();
  }
  ar.Io(binomialTotalVariable);
  // The flag goes ahead of the surface so that a reader knows whether to create one before reading
  // into it. A component read without a surface drops the one it had.
  bool hasSurface = surface_ != nullptr;
  ar.Io(hasSurface);
  if (!ar.IsStoring()) surface_ = hasSurface ? std::make_unique<ContourSurface>() : nullptr;
  if (surface_) surface_->Serialize(ar);
}

bool CPlotCompModel::SetupModel(const PlotContents& contents, const std::string& attribute,
                                const std::vector<float>& values, const grapher::CAvailability& items, int type) {
  // The diagram is required because the attribute is stored there as a variable.
  if (type < kSymbolPlot || type > kGam || !diagram_) return false;
  plotType_ = type;
  plotName = attribute;
  attributeName = attribute;
  attributeItems = items;
  attributeVariable = AddDiagramVariable(*diagram_, attribute, values);
  if (attributeVariable < 0) return false;
  // Appends to the existing name: attribute "pH" with kLoess adds "pH loess model". A second call
  // would add a second ending.
  name += attribute + TypeSuffix(type);
  if (type == kSymbolPlot) return true;

  // The plot types of models number them as XY diagrams do.
  model_ = NewResponseModel(Host(), type, *diagram_, std::string());
  return model_ && FitSurface(contents);
}

// Needs model_ and diagram_ set, as both are dereferenced. Without a result the earlier
// binomialTotalVariable is kept and the fit is abandoned.
bool CPlotCompModel::SetupBinomialTotals(const grapher::CAvailability& selected) {
  grapher::ProjectDoc* project = Project();
  if (!project) return false;
  const std::optional<int> totals = graph::plots::SetupBinomialTotals(Host(), *model_, *diagram_, *project, selected,
                                                                      itemKind, kAttributePlotTotalsCancelled);
  if (totals) binomialTotalVariable = *totals;
  return totals.has_value();
}

bool CPlotCompModel::FitSurface(const PlotContents& contents) {
  PlotData data;
  if (!GetPlotData(data) || data.items.empty() || data.attribute.size() != data.items.size()) return false;
  // The model is fitted to scaled scores because CreateObjects gives the surface only the
  // world-to-page scaling, whereas symbols get their range scale in f.P. With a range scale of 2,
  // a score of 0.5 is fitted at 1, where its symbol would also be placed.
  Scale(data.x, ranges.horizontal.GetScale());
  Scale(data.y, ranges.vertical.GetScale());
  // Temporary variables that carry the scaled scores and the attribute under the names of the
  // originals, so the model sees familiar names. The stored variables are not altered.
  const int h = AddDiagramVariable(*diagram_, diagram_->GetVariableName(xVariable), data.x);
  const int v = AddDiagramVariable(*diagram_, diagram_->GetVariableName(yVariable), data.y);
  const int z = AddDiagramVariable(*diagram_, diagram_->GetVariableName(attributeVariable), data.attribute);
  const grapher::CAvailability selected = GetSelectedItems();
  bool ready = model_->SetData(*diagram_, z, h, v, selected, nullptr, nullptr);
  // Removed whether or not SetData succeeded, so a failed fit leaves no extra variables in the
  // diagram. The model must therefore not depend on these ids afterwards.
  for (int id : {h, v, z}) diagram_->RemoveVariable(id);
  // Totals are requested only once the model has accepted its data, so a failed setup does not ask
  // the user for them.
  if (ready) ready = SetupBinomialTotals(selected);
  if (!ready) return false;
  surface_ = FitDiagramSurface(Host(), *model_, contents, smoothing_, false);
  return surface_ != nullptr;
}

bool CPlotCompModel::CreateObjects(PlotContents& contents, CDiagrComposite& root) {
  PlotData data;
  if (!GetPlotData(data)) return false;
  if (labelMode != 0) FormatLabels(data);
  // Tested before the drawing starts because the surface branch follows the diagram to its
  // document's id map.
  if (!contents.Diagram() || !contents.Diagram()->GetDocument() || !contents.Project()) return false;
  const OrdinationFrame f(contents, *this);
  auto composite = std::make_unique<CDiagrComposite>(name, 0x500);
  if (plotType_ != kSymbolPlot) {
    if (!surface_) return false;
    // The drawing holds pointers to the frame and to local lists, so these must live until
    // CreateComposite returns. Labels that found no room are collected there and logged
    // afterwards.
    XYDrawing drawing;
    drawing.dataToWorld = f.scaling;
    drawing.plot = f.r;
    drawing.ids = contents.Diagram();
    drawing.attributes = &f.attributes;
    drawing.idsMap = &contents.Diagram()->GetDocument()->IdsMap();
    // The other components come first: the contour labels keep clear of their symbols and labels.
    const std::vector<WorldRect> placed = PlacedBoxes(root, true);
    drawing.placedLabels = &placed;
    std::vector<std::string> unplaced;
    drawing.unplacedLabels = &unplaced;
    surface_->CreateComposite(drawing, *composite, itemKind);
    LogUnplacedLabels(Host().ProjectLog(), unplaced);
    root.Add(std::move(composite));
    return true;
  }

  const std::size_t n = data.items.size();
  // Symbol sizes are matched to items by position, so unequal lengths cannot be drawn.
  if (data.attribute.size() != n) return false;
  std::vector<Position> points(n);
  for (std::size_t i = 0; i < n; ++i) points[i] = f.P(data.x[i], data.y[i]);
  const std::string kindName = ItemSectionTitle(itemKind, true);
  auto series = std::make_unique<CDiagrComposite>("Series", 0);
  CreateSeriesLines(contents, SeriesLinesRequest{itemKind, &data.items, &points, f.r, f.legendOn, kindName,
                                                 OutsideMember::EndsLine},
                    *series);

  const DiagramSettings& global = contents.Settings();
  const std::optional<PieValues> pies = SetupOrdinationPies(*this, f);
  const bool samplePies = itemKind == kSamples;
  // The style points into the frame and at the local pies, which must outlive the DrawItemSymbols
  // call. Sizes and zero items come from data.attribute and so follow the item order. A null pies
  // pointer means ordinary symbols.
  SymbolStyle style;
  style.classRecords = &f.attributes.symbols[itemKind];
  style.labelRecord = labelMode != 0 ? &f.attributes.itemLabels[itemKind] : nullptr;
  style.sizes = ComputeSymbolSizes(data.attribute, symbolSizeMin, symbolSizeMax, global.symbolDiameter);
  style.zero = ZeroSymbolItems(data.attribute, global.zeroSymbols);
  style.zeroMode = global.zeroSymbols;
  style.pies = pies ? &*pies : nullptr;
  style.pieRecord = samplePies ? &f.attributes.samplePies : &f.attributes.speciesPies;
  style.legendItems = f.legendOn;
  // With pies the legend explains the slice classes, otherwise the item kind. The section is
  // closed again right after the symbols are drawn, so later entries do not fall into it.
  if (f.legendOn)
    contents.legend.SelectSection(pies ? (samplePies ? "SAMPLE PIES CLASSES" : "SPECIES PIES CLASSES") : kindName);
  auto symbols = std::make_unique<CDiagrComposite>("Data Attribute Symbols", 0);
  auto labels = std::make_unique<CDiagrComposite>("Data Attribute Labels", 0);
  const DrawnSymbols drawn = DrawItemSymbols(Host(), contents, itemKind, data, points, f.r, style, *symbols, *labels);
  if (f.legendOn) contents.legend.ResetCurrentSection();
  // Returning here leaves root untouched, since the composite is added to it only at the end.
  if (symbols->GetCount() == 0) return false;
  // Needs the drawn symbols, so it follows their drawing, yet it fills the composite ahead of the
  // series, symbols and labels.
  CreateClassEnvelopes(Host(), contents, itemKind, drawn, data.classes, f.attributes.symbols[itemKind], f.r, name,
                       *composite, kAttributePlotEnvelopeHelp);
  // release() gives up ownership, so series is null from here on and must not be used again.
  AppendIfFilled(*composite, series.release());
  composite->Add(symbols.release(), true, true);
  AppendIfFilled(*composite, labels.release());
  root.Add(std::move(composite));
  return true;
}

}  // namespace graph::plots
