#pragma once
// Where each diagram of a graph lies on the page, in page fractions with y upwards.

#include <string>
#include <utility>
#include <vector>

#include "draw/DeviceContext.h"
#include "graph/geometry/Rect.h"

namespace graph {

class CDiagram;
class CGdiCache;
class CGrObject;

class CGraphLayout {
 public:
  // Enters the diagram with the whole page as its rectangle (after any earlier entry).
  CRect1& AddDiagram(CDiagram* diagram, CRect1& rect);
  void RemoveDiagram(const CDiagram* diagram);
  int GetCount() const { return static_cast<int>(entries_.size()); }
  bool Lookup(const CDiagram* diagram, CRect1& rect) const;
  void SetAt(CDiagram* diagram, const CRect1& rect);
  CDiagram* FindDiagramOf(const CGrObject* object) const;
  void SelectInRect(const draw::Rect& rect, int& count, std::vector<CGrObject*>& selection) const;
  // Draws every diagram into its part of the page rectangle, in the order the diagrams were
  // entered (the document's list order).
  void Draw(draw::DeviceContext& dc, int left, int top, int right, int bottom, CGdiCache& cache) const;
  bool WriteAI(std::string& out, const CRect1& page, CRect1& bounds) const;

 private:
  static CRect1 MapOnto(const CRect1& fractions, float left, float bottom, float width, float height);
  std::vector<std::pair<CDiagram*, CRect1>> entries_;
};

}  // namespace graph
