#include "PlotCompModel.h"

#include <algorithm>
#include <cmath>

#include "ItemLegend.h"
#include "OrdinationFrame.h"
#include "attributes/DiagrAttributes.h"
#include "document/GraphDoc.h"
#include "document/ProjectDoc.h"
#include "document/diagram.h"
#include "drawing/LabelPlacement.h"
#include "objects/GraphClasses.h"
#include "objects/grlabel.h"
#include "objects/grsymbol.h"
#include "parts/DiagrComposite.h"
#include "plot/PlotContents.h"
#include "services/ShellServices.h"
#include "surfaces/AttributeSymbolSizes.h"
#include "surfaces/SurfaceFit.h"
#include "variables/VarFloat.h"

namespace graph {

namespace {

constexpr float kCrossSize = 0.0035f;
constexpr int kCrossSymbol = 5;
constexpr int kHiddenSymbol = 0;

const char* ModelClassOf(int type) {
  switch (type) {
    case CPlotCompModel::kLoess: return "CLoessModel";
    case CPlotCompModel::kGlm: return "CGlmModel";
    default: return "CGamModel";
  }
}

const char* TypeSuffix(int type) {
  switch (type) {
    case CPlotCompModel::kSymbolPlot: return " symbol plot";
    case CPlotCompModel::kLoess: return " loess model";
    case CPlotCompModel::kGlm: return " GLM model";
    default: return " GAM model";
  }
}

// A scale factor near 0 or 1 leaves the scores as they are.
void Scale(std::vector<float>& values, float factor) {
  if (std::fabs(factor) < 1e-6f || std::fabs(factor - 1) < 1e-6f) return;
  for (float& v : values) v *= factor;
}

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

std::vector<bool> ZeroSymbolItems(const std::vector<float>& values, int mode) {
  std::vector<bool> zero(values.size(), false);
  if (mode == CGlobalSettings::kZeroNormal) return zero;
  if (std::any_of(values.begin(), values.end(), [](float v) { return v <= -1e-6f; })) return zero;
  for (std::size_t i = 0; i < values.size(); ++i) zero[i] = values[i] < 1e-6f;
  return zero;
}

CPlotCompModel::CPlotCompModel()
    : symbolSizeMin(Shell().GlobalSettings().symbolSizeMin), symbolSizeMax(Shell().GlobalSettings().symbolSizeMax) {
  displayCode = kAttributeModel;
}

void CPlotCompModel::Serialize(Archive& ar) {
  CPlotComponentOrd::Serialize(ar);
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
  bool hasSurface = surface_ != nullptr;
  ar.Io(hasSurface);
  if (!ar.IsStoring()) surface_ = hasSurface ? std::make_unique<CSurface>(1e-6f) : nullptr;
  if (surface_) surface_->Serialize(ar);
}

bool CPlotCompModel::SetupModel(const std::string& attribute, const std::vector<float>& values,
                                const grapher::CAvailability& items, int type) {
  if (type < kSymbolPlot || type > kGam || !diagram_) return false;
  plotType_ = type;
  plotName = attribute;
  attributeName = attribute;
  attributeItems = items;
  attributeVariable = AddDiagramVariable(*diagram_, attribute, values);
  if (attributeVariable < 0) return false;
  name += attribute + TypeSuffix(type);
  if (type == kSymbolPlot) return true;

  const grapher::SerialClass* kind = GraphClasses().Find(ModelClassOf(type));
  std::unique_ptr<grapher::SerialObject> made = kind ? kind->create() : nullptr;
  model_.reset(dynamic_cast<CModel*>(made.get()));
  if (!model_) return false;
  made.release();
  if (!model_->EditSettings(diagram_, false, std::string())) return false;
  if (Shell().GlobalSettings().approveModelSettings && !model_->EditSettings(diagram_, true, std::string()))
    return false;
  return FitSurface();
}

bool CPlotCompModel::FitSurface() {
  PlotData data;
  if (!GetPlotData(data) || data.items.empty() || data.attribute.size() != data.items.size()) return false;
  Scale(data.x, ranges.horizontal.GetScale());
  Scale(data.y, ranges.vertical.GetScale());
  const int h = AddDiagramVariable(*diagram_, diagram_->GetVariableName(xVariable), data.x);
  const int v = AddDiagramVariable(*diagram_, diagram_->GetVariableName(yVariable), data.y);
  const int z = AddDiagramVariable(*diagram_, diagram_->GetVariableName(attributeVariable), data.attribute);
  const grapher::CAvailability cases(itemKind, static_cast<int>(data.items.size()), 1);
  const bool ready = model_->SetData(*diagram_, z, h, v, cases, nullptr, nullptr);
  for (int id : {h, v, z}) diagram_->RemoveVariable(id);
  if (!ready) return false;
  const CGlobalSettings& global = Shell().GlobalSettings();
  SurfaceSettings settings;
  settings.resolution = global.plotResolution;
  settings.limitFittedRange = global.limitFittedRange;
  settings.plotExtrapolated = global.plotExtrapolated;
  settings.smoothing = smoothing_;
  auto surface = std::make_unique<CSurface>(1e-6f);
  if (CreateResponseSurface(*model_, settings, SurfaceHooks(), *surface) != SurfaceOutcome::Created) return false;
  surface_ = std::move(surface);
  return true;
}

bool CPlotCompModel::CreateObjects(CPlotContents& contents, CDiagrComposite& root) {
  PlotData data;
  if (!GetPlotData(data)) return false;
  if (labelMode != 0) FormatLabels(data);
  if (!contents.Diagram() || !contents.Diagram()->GetDocument() || !contents.Project()) return false;
  const OrdinationFrame f(contents, *this);
  auto composite = std::make_unique<CDiagrComposite>(name, 0x500);
  if (plotType_ != kSymbolPlot) {
    if (!surface_) return false;
    XYDrawing drawing;
    drawing.dataToWorld = f.scaling;
    drawing.plot = f.r;
    drawing.ids = contents.Diagram();
    drawing.attributes = &f.attributes;
    drawing.idsMap = &contents.Diagram()->GetDocument()->IdsMap();
    surface_->CreateComposite(drawing, *composite, itemKind);
    root.Add(std::move(composite));
    return true;
  }

  const CGlobalSettings& global = Shell().GlobalSettings();
  const std::size_t n = data.items.size();
  if (data.attribute.size() != n) return false;
  const std::vector<float> sizes = ComputeSymbolSizes(data.attribute, symbolSizeMin, symbolSizeMax, global.symbolDiameter);
  const std::vector<bool> zero = ZeroSymbolItems(data.attribute, global.zeroSymbols);
  auto symbols = std::make_unique<CDiagrComposite>("Data Attribute Symbols", 0);
  auto labels = std::make_unique<CDiagrComposite>("Data Attribute Labels", 0);
  const std::string section = ItemSectionTitle(itemKind, false);
  if (f.legendOn) contents.legend.SelectSection(section);
  const auto& classes = data.classes.GetClasses();
  const auto& names = data.classes.GetClassNames();
  for (std::size_t i = 0; i < n; ++i) {
    const CPosition at = f.P(data.x[i], data.y[i]);
    if (!f.r.Contains(at)) continue;
    int itemClass = i < classes.size() ? classes[i] : 0;
    if (itemClass >= CDiagrAttributes::kClasses) itemClass = 0;
    CAttributes record = f.ClassRecord(false, itemClass);
    if (zero[i]) {
      record.symbolType = global.zeroSymbols == CGlobalSettings::kZeroCross ? kCrossSymbol : kHiddenSymbol;
      record.symbolSize = kCrossSize;
    } else {
      record.symbolSize = sizes[i];
    }
    auto symbol = std::make_unique<CGrSymbol>(contents.Diagram(), at, record);
    const int id = symbol->GetId();
    symbols->Add(std::move(symbol));
    f.Register(data.items[i], id);
    if (zero[i]) continue;
    if (f.legendOn)
      contents.legend.AddSymbolItem(itemClass, f.ClassRecord(false, itemClass),
                                    itemClass < static_cast<int>(names.size()) ? names[itemClass] : "");
    if (labelMode == 0) continue;
    CPosition beside(at.x + record.symbolSize, at.y);
    const LabelPlacement place = GetLabelPlacement(at, beside, record.symbolSize);
    auto label = std::make_unique<CGrLabel>(contents.Diagram(), beside, data.labels[i].GetText(), id,
                                            f.attributes.itemLabels[itemKind], place.horizontal, place.vertical, false);
    f.Register(data.items[i], label->GetId());
    labels->Add(std::move(label));
  }
  if (symbols->GetCount() == 0) return false;
  composite->Add(symbols.release(), true, true);
  AppendIfFilled(*composite, labels.release());
  root.Add(std::move(composite));
  return true;
}

}  // namespace graph
