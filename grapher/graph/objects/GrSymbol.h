#pragma once
// A point marker of one of 13 shapes, centred at its position with the symbol size as radius.

#include "graph/objects/GrPlanar.h"

namespace graph {

class CGrSymbol : public CGrPlanar {
 public:
  CGrSymbol() { attributes.mask = 0xE7; }
  CGrSymbol(ObjectIdSource* ids, const Position& centre, const ObjectAttributes& attr);

  const char* ClassName() const override { return "CGrSymbol"; }
  std::unique_ptr<CDiagrPart> Clone() const override { return std::make_unique<CGrSymbol>(*this); }
  bool Draw(draw::DeviceContext& dc, const Scaling& scaling, DrawingToolCache& cache) override;
  bool WriteAI(std::string& out, const Scaling& scaling, AiExtent& bounds) const override;
  WorldRect GetBoundingRect() const override;
  std::string Describe() const override;
  std::string GetTypeName() const override { return "Symbol"; }

 private:
  void DrawShape(draw::DeviceContext& dc, const Scaling& s) const;
};

// The circle of Illustrator curves at (x, y) of radius r, starting on the right.
std::string AiCirclePath(float x, float y, float r);

}  // namespace graph
