#include "graph/document/GraphLayout.h"

#include <algorithm>

#include "graph/document/diagram.h"
#include "graph/parts/DiagrComposite.h"

namespace graph {

CRect1& CGraphLayout::AddDiagram(CDiagram* diagram, CRect1& rect) {
  rect = CRect1();
  RemoveDiagram(diagram);
  entries_.emplace_back(diagram, rect);
  return entries_.back().second;
}

void CGraphLayout::RemoveDiagram(const CDiagram* diagram) {
  std::erase_if(entries_, [&](const auto& e) { return e.first == diagram; });
}

bool CGraphLayout::Lookup(const CDiagram* diagram, CRect1& rect) const {
  for (const auto& [d, r] : entries_) {
    if (d == diagram) {
      rect = r;
      return true;
    }
  }
  return false;
}

void CGraphLayout::SetAt(CDiagram* diagram, const CRect1& rect) {
  for (auto& [d, r] : entries_) {
    if (d == diagram) {
      r = rect;
      return;
    }
  }
  entries_.emplace_back(diagram, rect);
}

CDiagram* CGraphLayout::FindDiagramOf(const CGrObject* object) const {
  for (const auto& [d, r] : entries_)
    if (d->Root() && d->Root()->ContainsObject(object)) return d;
  return nullptr;
}

void CGraphLayout::SelectInRect(const draw::Rect& rect, int& count, std::vector<CGrObject*>& selection) const {
  for (const auto& [d, r] : entries_)
    if (d->Root()) d->Root()->CollectInRect(rect, count, selection);
}

CRect1 CGraphLayout::MapOnto(const CRect1& f, float left, float bottom, float width, float height) {
  return CRect1(left + width * f.left, bottom + height * f.bottom, left + width * f.right, bottom + height * f.top);
}

void CGraphLayout::Draw(draw::DeviceContext& dc, int left, int top, int right, int bottom, CGdiCache& cache) const {
  const float width = static_cast<float>(right - left);
  const float height = static_cast<float>(top - bottom);
  for (const auto& [d, r] : entries_)
    d->Draw(dc, MapOnto(r, static_cast<float>(left), static_cast<float>(bottom), width, height), cache);
}

bool CGraphLayout::WriteAI(std::string& out, const CRect1& page, CRect1& bounds) const {
  const float width = page.right - page.left;
  const float height = page.top - page.bottom;
  for (const auto& [d, r] : entries_)
    if (!d->WriteAI(out, MapOnto(r, page.left, page.bottom, width, height), bounds)) return false;
  return true;
}

}  // namespace graph
