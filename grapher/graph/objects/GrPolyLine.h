#pragma once
// A line through many points: contour lines, response curves and envelopes.

#include "graph/parts/GrObject.h"

namespace graph {

class CGrPolyLine : public CGrObject {
 public:
  CGrPolyLine() { attributes.mask = 0x205; }
  CGrPolyLine(ObjectIdSource* ids, const std::vector<Position>& points, const ObjectAttributes& attr);
  // The copy keeps the points, not where they were last drawn.
  CGrPolyLine(const CGrPolyLine& other) : CGrObject(other), points_(other.points_) {}

  const char* ClassName() const override { return "CGrPolyLine"; }
  void Serialize(Archive& ar) override;
  std::unique_ptr<CDiagrPart> Clone() const override { return std::make_unique<CGrPolyLine>(*this); }
  // A polyline without points draws nothing and lets the rest of the diagram be drawn.
  bool Draw(draw::DeviceContext& dc, const Scaling& scaling, DrawingToolCache& cache) override;
  WorldRect GetBoundingRect() const override;
  bool WriteAI(std::string& out, const Scaling& scaling, AiExtent& bounds) const override;
  void Move(float dx, float dy) override;
  bool HitTest(draw::Point device) const override;
  bool IntersectsRect(const draw::Rect& device) const override;
  // Never drawn on a screen: an empty rectangle.
  bool GetDeviceRect(draw::Rect& out) const override;
  void DrawTracker(draw::DeviceContext& dc, DrawingToolCache& cache) const override;
  std::string Describe() const override;
  std::string GetTypeName() const override { return "Polyline"; }

  const std::vector<Position>& Points() const { return points_; }
  const std::vector<draw::Point>& DevicePoints() const { return devicePoints_; }

 private:
  std::vector<Position> points_;
  std::vector<draw::Point> devicePoints_;
};

}  // namespace graph
