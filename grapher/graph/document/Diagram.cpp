#include "graph/document/Diagram.h"

#include "graph/document/GraphDoc.h"
#include "graph/services/ShellServices.h"
#include "graph/objects/GraphClasses.h"
#include "graph/parts/DiagrComposite.h"

namespace graph {

CDiagram::CDiagram() { variables_.SetType(grapher::CVarCollection::kDiagram); }
CDiagram::~CDiagram() = default;

int CDiagram::NextObjectId() { return document_ ? document_->NextObjectId() : 0; }

void CDiagram::SetRoot(std::unique_ptr<CDiagrComposite> root) { root_ = std::move(root); }

void CDiagram::SetContents(std::unique_ptr<PlotContents> contents) {
  contents_ = std::move(contents);
  if (contents_) contents_->SetDiagram(this);
}

void CDiagram::Serialize(Archive& ar) {
  if (ar.IsStoring()) {
    ar.WriteListCount(static_cast<std::uint32_t>(storedValues_.size()));
    for (auto& [name, value] : storedValues_) {
      ar.Write<std::string>(name);
      ar.WriteObject(value.get());
    }
  } else {
    const std::size_t n = ar.ReadListCount(3);
    storedValues_.clear();
    for (std::size_t i = 0; i < n; ++i) {
      std::string name = ar.Read<std::string>();
      auto value = ar.ReadOwned<CStoredValue>();
      if (!value) throw ArchiveError("empty stored value");
      // A second value of one name would free the first, which a later record may still refer to.
      if (!storedValues_.emplace(std::move(name), std::move(value)).second)
        throw ArchiveError("stored value named twice");
    }
  }
  variables_.Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteObject(contents_.get());
    ar.WriteObject(root_.get());
  } else {
    contents_ = ar.ReadOwned<PlotContents>();
    root_ = ar.ReadOwned<CDiagrComposite>();
    if (root_) root_->SetParent(nullptr);
  }
  request_.Serialize(ar);
}

bool CDiagram::CreatePlot(const PlotRequest& request, const DiagramSettings& settings) {
  if (!contents_) {
    const grapher::SerialClass* kind = GraphClasses().Find(request.diagramType < 3 ? "CPlotContentsOrd" : "CPlotContentsXY");
    std::unique_ptr<grapher::SerialObject> made = kind ? kind->create() : nullptr;
    contents_.reset(dynamic_cast<PlotContents*>(made.get()));
    if (!contents_) return false;
    made.release();
  }
  request_ = request;
  buildSettings_ = &settings;
  bool ok = contents_->Initialize(this, request.itemMask);
  if (ok) {
    root_.reset();
    CDiagrComposite* root = nullptr;
    ok = contents_->Create() && contents_->SetupWorldTransform() && contents_->CreateComposite(root);
    root_.reset(root);
  }
  buildSettings_ = nullptr;
  if (!ok) contents_.reset();
  return ok;
}

const DiagramSettings* CDiagram::Settings() const {
  if (buildSettings_) return buildSettings_;
  return document_ ? &document_->Host().GlobalSettings() : nullptr;
}

void CDiagram::AttachContents() {
  if (contents_) contents_->SetDiagram(this);
}

void CDiagram::TakeOver(CDiagram& source) {
  document_ = source.document_;
  contents_ = source.contents_ ? source.contents_->Clone() : nullptr;
  variables_.Copy(source.variables_);
  root_ = std::move(source.root_);
  request_ = source.request_;
  screenTransform_ = source.screenTransform_;
  storedValues_.clear();
  for (const auto& [name, value] : source.storedValues_)
    if (auto copy = value->Clone()) storedValues_[name] = std::move(copy);
  AttachContents();
}

WorldRect CDiagram::FigureRect() const {
  if (!contents_) return WorldRect();
  WorldRect figure = contents_->GetEnclosingRectangle();
  if (root_ && root_->GetCount() > 0) {
    WorldRect drawn = root_->GetBoundingRect();
    const WorldRect& area = contents_->plotArea;
    drawn.left -= area.left;
    drawn.bottom -= area.bottom;
    drawn.right += 1 - area.right;
    drawn.top += 1 - area.top;
    figure.Union(drawn);
  }
  return figure;
}

std::optional<Scaling> CDiagram::TransformOnto(const WorldRect& deviceRect) const {
  if (!contents_) return std::nullopt;
  return FigureRect().FitOnto(deviceRect);
}

void CDiagram::Draw(draw::DeviceContext& dc, const WorldRect& deviceRect, DrawingToolCache& cache) {
  const std::optional<Scaling> transform = TransformOnto(deviceRect);
  if (!transform || !root_) return;
  root_->Draw(dc, *transform, cache);
  if (dc.Profile().rasterDisplay) screenTransform_ = *transform;
}

bool CDiagram::WriteAI(std::string& out, const WorldRect& deviceRect, AiExtent& bounds) const {
  const std::optional<Scaling> transform = TransformOnto(deviceRect);
  return transform && root_ && root_->WriteAI(out, *transform, bounds);
}

int CDiagram::CollectModels(std::vector<const CModel*>& models) const {
  return contents_ ? contents_->CollectModels(models) : 0;
}

bool CDiagram::GetAxesRanges(float& hMin, float& hMax, float& vMin, float& vMax) const {
  if (!contents_) return false;
  contents_->GetHorAxisRange(hMin, hMax);
  contents_->GetVerAxisRange(vMin, vMax);
  return true;
}

bool CDiagram::GetComponentsInfo(std::vector<PlotCompInfo>& infos) const {
  return contents_ && contents_->GetComponentsInfo(infos);
}

CDiagrComposite* CDiagram::GetLegendContent(bool& locked) const {
  if (!contents_ || !root_ || contents_->legend.GetSectionCount() < 1 || contents_->legend.GetItemCount() < 1)
    return nullptr;
  CDiagrPart* part = root_->FindById(Legend::kCompositeId);
  CDiagrComposite* legend = part ? part->GetComposite() : nullptr;
  if (!legend || legend->GetCount() != 2) return nullptr;
  CDiagrComposite* content = legend->GetTailComposite();
  if (!content) content = legend->GetHeadComposite();
  if (content) locked = content->IsGroupLocked();
  return content;
}

bool CDiagram::HasLegendContent() const {
  bool locked = false;
  return GetLegendContent(locked) != nullptr;
}

bool CDiagram::LockLegend() {
  bool locked = false;
  CDiagrComposite* content = GetLegendContent(locked);
  if (!content || locked) return false;
  content->SetGroupLocked(true);
  content->SetLockedAll(true);
  return true;
}

bool CDiagram::UnlockLegend() {
  bool locked = false;
  CDiagrComposite* content = GetLegendContent(locked);
  if (!content || !locked) return false;
  content->SetGroupLocked(false);
  content->SetLockedAll(false);
  return true;
}

}  // namespace graph
