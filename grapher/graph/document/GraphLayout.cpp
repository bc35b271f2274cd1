/*
 * Keeps pairs of a diagram and its rectangle and scales these page fractions onto a real rectangle
 * when the graph is drawn or exported. Lookups scan the list from the front, and drawing follows
 * the same order. The diagrams are held by plain pointers and are not deleted here.
 */
#include "graph/document/GraphLayout.h"

#include <algorithm>

#include "graph/document/Diagram.h"
#include "graph/parts/DiagrComposite.h"

namespace graph {

WorldRect& GraphLayout::AddDiagram(CDiagram* diagram, WorldRect& rect) {
  rect = WorldRect();
  // Dropping an earlier entry keeps one entry per diagram and moves it to the end of the order.
  // The reference returned below points into the vector, so a later add or remove can invalidate
  // it.
  RemoveDiagram(diagram);
  entries_.emplace_back(diagram, rect);
  return entries_.back().second;
}

void GraphLayout::RemoveDiagram(const CDiagram* diagram) {
  std::erase_if(entries_, [&](const auto& e) { return e.first == diagram; });
}

bool GraphLayout::Lookup(const CDiagram* diagram, WorldRect& rect) const {
  for (const auto& [d, r] : entries_) {
    if (d == diagram) {
      rect = r;
      return true;
    }
  }
  return false;
}

void GraphLayout::SetAt(CDiagram* diagram, const WorldRect& rect) {
  for (auto& [d, r] : entries_) {
    if (d == diagram) {
      r = rect;
      return;
    }
  }
  entries_.emplace_back(diagram, rect);
}

CDiagram* GraphLayout::FindDiagramOf(const CGrObject* object) const {
  for (const auto& [d, r] : entries_)
    if (d->Root() && d->Root()->ContainsObject(object)) return d;
  return nullptr;
}

void GraphLayout::SelectInRect(const draw::Rect& rect, int& count, std::vector<CGrObject*>& selection) const {
  for (const auto& [d, r] : entries_)
    if (d->Root()) d->Root()->CollectInRect(rect, count, selection);
}

WorldRect GraphLayout::MapOnto(const WorldRect& f, float left, float bottom, float width, float height) {
  return WorldRect(left + width * f.left, bottom + height * f.bottom, left + width * f.right, bottom + height * f.top);
}

void GraphLayout::Draw(draw::DeviceContext& dc, int left, int top, int right, int bottom, DrawingToolCache& cache) const {
  const float width = static_cast<float>(right - left);
  // Device y grows downwards, so the height is negative and turns the upward fractions over: with
  // top 0 and bottom 400, the fraction 0.25 maps to 400 - 100 = 300.
  const float height = static_cast<float>(top - bottom);
  for (const auto& [d, r] : entries_)
    d->Draw(dc, MapOnto(r, static_cast<float>(left), static_cast<float>(bottom), width, height), cache);
}

bool GraphLayout::WriteAI(std::string& out, const WorldRect& drawing, AiExtent& bounds) const {
  const float width = drawing.right - drawing.left;
  const float height = drawing.top - drawing.bottom;
  for (const auto& [d, r] : entries_)
    if (!d->WriteAI(out, MapOnto(r, drawing.left, drawing.bottom, width, height), bounds)) return false;
  return true;
}

}  // namespace graph
