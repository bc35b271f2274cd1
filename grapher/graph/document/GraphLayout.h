#pragma once
// Where each diagram of a graph lies on the page, in page fractions with y upwards.

#include <string>
#include <utility>
#include <vector>

#include "draw/DeviceContext.h"
#include "graph/geometry/WorldRect.h"

namespace graph {

class AiExtent;
class CDiagram;
class DrawingToolCache;
class CGrObject;

class GraphLayout {
 public:
  // Enters the diagram with the whole page as its rectangle (after any earlier entry).
  WorldRect& AddDiagram(CDiagram* diagram, WorldRect& rect);
  void RemoveDiagram(const CDiagram* diagram);
  int GetCount() const { return static_cast<int>(entries_.size()); }
  bool Lookup(const CDiagram* diagram, WorldRect& rect) const;
  void SetAt(CDiagram* diagram, const WorldRect& rect);
  CDiagram* FindDiagramOf(const CGrObject* object) const;
  void SelectInRect(const draw::Rect& rect, int& count, std::vector<CGrObject*>& selection) const;
  // Draws every diagram into its part of the page rectangle, in the order the diagrams were
  // entered (the document's list order).
  void Draw(draw::DeviceContext& dc, int left, int top, int right, int bottom, DrawingToolCache& cache) const;
  // Writes every diagram into its part of the drawing rectangle, in points.
  bool WriteAI(std::string& out, const WorldRect& drawing, AiExtent& bounds) const;

 private:
  static WorldRect MapOnto(const WorldRect& fractions, float left, float bottom, float width, float height);
  std::vector<std::pair<CDiagram*, WorldRect>> entries_;
};

}  // namespace graph
