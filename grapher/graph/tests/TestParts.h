/*
 * Supplies a minimal drawable part and a class registry that knows it and the composite, so that
 * trees of parts can be built, cloned, drawn and read back by class in tests.
 */
#pragma once
// A small graph object for tests of the tree: a square symbol that draws its device rectangle
// and may carry a label text.

#include "graph/archive/GraphObject.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/parts/GrObject.h"

namespace graph::testing {

class TestSymbol : public CGrObject {
 public:
  TestSymbol() { attributes.mask = kAttrDrawColor | kAttrFillColor | kAttrFillType | kAttrSymbolSize; }
  TestSymbol(draw::ColorRef colour, draw::Rect rect) : TestSymbol() {
    attributes.drawColor.SetRGB(colour);
    deviceRect = rect;
  }
  const char* ClassName() const override { return "TestSymbol"; }
  std::unique_ptr<CDiagrPart> Clone() const override { return std::make_unique<TestSymbol>(*this); }
  // The square is placed from position, not from deviceRect. The pen and brush selected before are
  // put back at the end, so later drawing on the same context is not affected.
  bool Draw(draw::DeviceContext& dc, const Scaling& scaling, DrawingToolCache& cache) override {
    const draw::Point p = position.ToDevice(scaling);
    const draw::Pen pen = dc.SelectPen(cache.GetPen(0, 1, attributes.drawColor.GetRGB()));
    const draw::Brush brush = dc.SelectBrush(cache.GetBrush(attributes.fillType, attributes.fillColor));
    // The corners span 5 units around the point: for p.x = 10 they run from 8 to 13.
    dc.Rectangle({p.x - 2, p.y - 2, p.x + 3, p.y + 3});
    dc.SelectPen(pen);
    dc.SelectBrush(brush);
    return true;
  }
  std::optional<LabelContent> GetLabelContent() const override {
    if (!label) return std::nullopt;
    return LabelContent{GetName(), -1};
  }
  bool label = false;
};

inline ClassRegistry TestClasses() {
  ClassRegistry r;
  r.Add<CDiagrComposite>(256);
  r.Add<TestSymbol>(256);
  return r;
}

}  // namespace graph::testing
