#pragma once
// A pie chart at a point: how one item's values divide over the levels of a class.

#include <vector>

#include "graph/objects/GrPlanar.h"

namespace graph {

struct PieSlice {
  int classIndex = -1;
  int fillType = 1;
  Color fillColor;
  float fraction = 0;
};

// The fill of each class level, from the global settings' two class-attribute tables.
class ClassFillSource {
 public:
  static constexpr int kLevels = 64;
  virtual void GetClassFill(int level, bool secondTable, Color& colour, int& fillType) const = 0;

 protected:
  ~ClassFillSource() = default;
};

class CGrPieSymbol : public CGrPlanar {
 public:
  CGrPieSymbol() { attributes.mask = 0x45; }
  // levels gives each item's level; negative values count as 0. Levels of 64 and more take the
  // class tables cyclically.
  CGrPieSymbol(ObjectIdSource* ids, const Position& centre, const ObjectAttributes& attr, int levelCount,
               const std::vector<int>& levels, std::vector<float>& values, bool secondTable,
               const ClassFillSource& fills);

  const char* ClassName() const override { return "CGrPieSymbol"; }
  void Serialize(Archive& ar) override;
  std::unique_ptr<CDiagrPart> Clone() const override { return std::make_unique<CGrPieSymbol>(*this); }
  bool Draw(draw::DeviceContext& dc, const Scaling& scaling, DrawingToolCache& cache) override;
  WorldRect GetBoundingRect() const override;
  // The outline's and every wedge's colour.
  void CollectColors(std::vector<draw::ColorRef>& colours) const override;
  // Hatched slices are written as their hatch clipped to the wedge.
  bool WriteAI(std::string& out, const Scaling& scaling, AiExtent& bounds) const override;
  std::string Describe() const override;
  std::string GetTypeName() const override { return "Pie"; }

  const std::vector<PieSlice>& Slices() const { return slices_; }

 private:
  std::vector<PieSlice> slices_;
};

// Draws an arc of a circle as connected lines, counter-clockwise on the screen.
bool PieAngleArc(draw::DeviceContext& dc, int cx, int cy, int radius, float startDegrees, float sweepDegrees);

}  // namespace graph
