#pragma once
// Filled objects: the planar base, the bar and the bitmap placeholder.

#include "graph/parts/GrObject.h"

namespace graph {

class CGrPlanar : public CGrObject {
 public:
  CGrPlanar() { attributes.mask = 0x87; }
  explicit CGrPlanar(ObjectIdSource* ids) : CGrObject(ids) { attributes.mask = 0x87; }

  const char* ClassName() const override { return "CGrPlanar"; }
  std::unique_ptr<CDiagrPart> Clone() const override { return std::make_unique<CGrPlanar>(*this); }
  // The bare base has no shape of its own: it draws nothing and lets the rest be drawn.
  bool Draw(draw::DeviceContext&, const Scaling&, DrawingToolCache&) override { return true; }
  bool WriteAI(std::string&, const Scaling&, AiExtent&) const override { return true; }
  bool GetPickPoint(Position& point, float& distance) const override;
  WorldRect GetBoundingRect() const override;
};

class CGrBar : public CGrPlanar {
 public:
  CGrBar() { attributes.mask = 0x287; }
  CGrBar(ObjectIdSource* ids, const Position& corner, const WorldSize& size, const ObjectAttributes& attr);

  const char* ClassName() const override { return "CGrBar"; }
  std::unique_ptr<CDiagrPart> Clone() const override { return std::make_unique<CGrBar>(*this); }
  bool Draw(draw::DeviceContext& dc, const Scaling& scaling, DrawingToolCache& cache) override;
  bool WriteAI(std::string& out, const Scaling& scaling, AiExtent& bounds) const override;
  bool GetPickPoint(Position& point, float& distance) const override;
  std::string Describe() const override;
  std::string GetTypeName() const override { return "Bar"; }
};

class CGrBitmap : public CGrPlanar {
 public:
  CGrBitmap() { attributes.mask = 0x287; }

  const char* ClassName() const override { return "CGrBitmap"; }
  std::unique_ptr<CDiagrPart> Clone() const override { return std::make_unique<CGrBitmap>(*this); }
  bool Draw(draw::DeviceContext&, const Scaling&, DrawingToolCache&) override { return true; }
  bool WriteAI(std::string&, const Scaling&, AiExtent&) const override { return true; }
  std::string Describe() const override { return GetName().size() >= 2 ? GetName() : "Bitmap"; }
  std::string GetTypeName() const override { return "Bitmap"; }
};

// The Illustrator paint operator for a shape: stroke and fill (b), stroke (s), fill (f), none (n).
char PaintOperator(const ObjectAttributes& a);

}  // namespace graph
