#pragma once
// A line through many points: contour lines, response curves and envelopes.

#include "graph/parts/grobject.h"

namespace graph {

class CGrPolyLine : public CGrObject {
 public:
  CGrPolyLine() { attributes.mask = 0x205; }
  CGrPolyLine(CObjectIdSource* ids, const std::vector<CPosition>& points, const CAttributes& attr);
  // The copy keeps the points, not where they were last drawn.
  CGrPolyLine(const CGrPolyLine& other) : CGrObject(other), points_(other.points_) {}

  const char* ClassName() const override { return "CGrPolyLine"; }
  void Serialize(Archive& ar) override;
  std::unique_ptr<CDiagrPart> Clone() const override { return std::make_unique<CGrPolyLine>(*this); }
  // A polyline without points draws nothing and lets the rest of the diagram be drawn.
  bool Draw(draw::DeviceContext& dc, const CScaling& scaling, CGdiCache& cache) override;
  CRect1 GetBoundingRect() const override;
  bool WriteAI(std::string& out, const CScaling& scaling, CRect1& bounds) const override;
  void Move(float dx, float dy) override;
  bool HitTest(draw::Point device) const override;
  bool IntersectsRect(const draw::Rect& device) const override;
  // Never drawn on a screen: an empty rectangle.
  bool GetDeviceRect(draw::Rect& out) const override;
  void DrawTracker(draw::DeviceContext& dc, CGdiCache& cache) const override;
  std::string Describe() const override;
  std::string GetTypeName() const override { return "Polyline"; }

  const std::vector<CPosition>& Points() const { return points_; }
  const std::vector<draw::Point>& DevicePoints() const { return devicePoints_; }

 private:
  std::vector<CPosition> points_;
  std::vector<draw::Point> devicePoints_;
};

}  // namespace graph
