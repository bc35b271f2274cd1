/*
 * Holds what a diagram draws and turns it into an object tree. Initialize attaches the diagram and
 * copies layout values from the project and the settings; CreateComposite later adds axes,
 * component objects and legend to a new root. The diagram pointer is shared state: Project() and
 * Settings() are reached through it, and SetDiagram passes it on to the components. Serialize
 * defines the stored form, which Clone also uses to copy.
 */
#include "graph/plotbase/PlotContents.h"

#include <algorithm>

#include "graph/document/Diagram.h"
#include "graph/objects/GraphClasses.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/settings/GlobalSettings.h"
#include "project/document/ProjectDoc.h"

namespace graph {

namespace {

void IoFloats(Archive& ar, std::vector<float>& values) {
  if (ar.IsStoring()) {
    ar.Write<std::int32_t>(static_cast<std::int32_t>(values.size()));
    for (float v : values) ar.Write<float>(v);
    return;
  }
  const std::int32_t n = ar.Read<std::int32_t>();
  // Each value takes 4 bytes, so 40 remaining bytes admit at most 10 values. Checking before the
  // resize keeps a damaged count from causing a huge allocation.
  if (n < 0 || static_cast<std::size_t>(n) > ar.Remaining() / 4) throw ArchiveError("value count out of range");
  values.resize(static_cast<std::size_t>(n));
  for (float& v : values) v = ar.Read<float>();
}

}  // namespace

PlotContents::PlotContents() : plotArea(0, 0, 1, 1) {}
PlotContents::~PlotContents() = default;

void PlotContents::Serialize(Archive& ar) {
  if (ar.IsStoring()) {
    ar.WriteListCount(static_cast<std::uint32_t>(components_.size()));
    for (const auto& c : components_) ar.WriteObject(c.get());
  } else {
    const std::size_t n = ar.ReadListCount(2);
    components_.clear();
    for (std::size_t i = 0; i < n; ++i) {
      auto component = ar.ReadOwned<PlotComponent>();
      // Loops over the components use each pointer without a check, so a null one must not get in.
      if (!component) throw ArchiveError("empty plot component");
      components_.push_back(std::move(component));
    }
  }
  // From here on one sequence serves both reading and writing. Its order is the stored layout:
  // moving, adding or dropping a line makes data already stored unreadable.
  for (int* v : {&state, &contentsKind, &horizontalAxis, &verticalAxis}) ar.Io(*v);
  ar.Io(keepAspectRatio);
  for (float* v : {&worldXMin, &worldXMax, &worldYMin, &worldYMax, &verticalAxisSpace, &horizontalAxisSpace}) ar.Io(*v);
  ar.Io(attributeLabelling);
  ar.Io(unusedInFileFlag1);
  ar.Io(unusedInFileFlag2);
  ar.Io(attributeModel);
  ar.Io(showHorizontalTitle);
  ar.Io(showVerticalTitle);
  ar.Io(horizontalTitle);
  ar.Io(verticalTitle);
  ar.Io(legendPosition);
  ar.Io(labelFontSize);
  ar.Io(labelAllTickmarks);
  worldToPage.Serialize(ar);
  IoFloats(ar, horizontalTicks);
  IoFloats(ar, verticalTicks);
  plotArea.Serialize(ar);
  legend.Serialize(ar);
}

bool PlotContents::AddComponent(std::unique_ptr<PlotComponent> component, bool atTail) {
  // The component must not be null. Its place in the list also decides when CreateComposite builds
  // its objects, so one added at the head comes first.
  component->SetDiagram(diagram_);
  components_.insert(atTail ? components_.end() : components_.begin(), std::move(component));
  return true;
}

bool PlotContents::Initialize(CDiagram* diagram, std::uint32_t) {
  // This has to come first, because Project() and Settings() below look through the diagram.
  // Without a project the axes and the legend position keep their present values.
  SetDiagram(diagram);
  if (const grapher::ProjectDoc* project = Project()) {
    const grapher::CProjectSettings& settings = project->GetInfo().settings;
    horizontalAxis = settings.horizontalAxis;
    verticalAxis = settings.verticalAxis;
    legendPosition = settings.legendPosition;
  }
  const DiagramSettings& global = Settings();
  labelFontSize = global.diagrAttributes.axisLabels.fontSize;
  verticalAxisSpace = global.vertAxisSpace;
  horizontalAxisSpace = global.horzAxisSpace;
  plotArea = global.plotArea;
  labelAllTickmarks = global.allTicksLabelled;
  return true;
}

bool PlotContents::Create() {
  state = 2;
  return true;
}

// On success the caller owns the root. When nothing was made, the composite is destroyed with its
// axes and the caller's pointer is left unchanged.
bool PlotContents::CreateComposite(CDiagrComposite*& root) {
  auto composite = std::make_unique<CDiagrComposite>("GradPlot Diagram", 0);
  CreateAxes(*composite);
  int made = 0;
  for (const auto& c : components_)
    if (c->CreateObjects(*this, *composite)) ++made;
  if (made == 0) return false;
  // The legend comes last because it is placed by the bounds of what the root already holds, and
  // may move all of it.
  CreateLegend(*composite);
  root = composite.release();
  return true;
}

grapher::ProjectDoc* PlotContents::Project() const {
  return diagram_ ? diagram_->Request().sourceProject : nullptr;
}

const DiagramSettings& PlotContents::Settings() const {
  const DiagramSettings* settings = diagram_ ? diagram_->Settings() : nullptr;
  return settings ? *settings : SettingsOutsideGraph();
}

const DiagramSettings& PlotContents::SettingsOutsideGraph() const {
  // Built once on first use and kept until the program ends, so the returned reference stays
  // valid.
  static const DiagramSettings factoryDefaults;
  return factoryDefaults;
}

const CDiagrAttributes& PlotContents::DefaultAttributes() const { return Settings().diagrAttributes; }

// A deep copy through the archive form, which every stored field takes part in.
std::unique_ptr<PlotContents> PlotContents::Clone() const {
  Archive out;
  out.WriteObject(this);
  Archive in(out.Bytes(), &GraphClasses());
  auto copy = in.ReadOwned<PlotContents>();
  // The stored form written by Serialize holds no diagram for the contents, so the copy and its
  // components receive it here.
  copy->SetDiagram(diagram_);
  return copy;
}

bool PlotContents::SetDiagram(CDiagram* diagram) {
  for (auto& c : components_) c->SetDiagram(diagram);
  diagram_ = diagram;
  return true;
}

// Adds to the list without clearing it and returns only the number added. The pointers still
// belong to the components.
int PlotContents::CollectModels(std::vector<const CModel*>& models) const {
  int n = 0;
  for (const auto& c : components_) {
    if (const CModel* model = c->GetModel()) {
      models.push_back(model);
      ++n;
    }
  }
  return n;
}

bool PlotContents::GetHorAxisRange(float& min, float& max) const {
  // With fewer than two ticks the range is unknown, and min and max are left as they were.
  if (horizontalTicks.size() < 2) return false;
  min = horizontalTicks.front();
  max = horizontalTicks.back();
  return true;
}

bool PlotContents::GetVerAxisRange(float& min, float& max) const {
  if (verticalTicks.size() < 2) return false;
  min = verticalTicks.front();
  max = verticalTicks.back();
  return true;
}

bool PlotContents::GetComponentsInfo(std::vector<PlotCompInfo>& infos) const {
  infos.clear();
  for (const auto& c : components_) infos.push_back(c->GetInfo());
  return !infos.empty();
}

}  // namespace graph
