#pragma once
// A straight line from its position to position + size, and the arrow with a filled head.

#include <optional>

#include "graph/parts/grobject.h"

namespace graph {

class CGrLine : public CGrObject {
 public:
  CGrLine() { attributes.mask = kMask; }
  explicit CGrLine(CObjectIdSource* ids) : CGrObject(ids) { attributes.mask = kMask; }
  CGrLine(CObjectIdSource* ids, const CPosition& from, const CPosition& to, const CAttributes& attr);

  const char* ClassName() const override { return "CGrLine"; }
  std::unique_ptr<CDiagrPart> Clone() const override { return std::make_unique<CGrLine>(*this); }
  bool Draw(draw::DeviceContext& dc, const CScaling& scaling, CGdiCache& cache) override;
  CRect1 GetBoundingRect() const override;
  bool WriteAI(std::string& out, const CScaling& scaling, CRect1& bounds) const override;
  bool GetPickPoint(CPosition& point, float& distance) const override;
  bool HitTest(draw::Point device) const override;
  bool IntersectsRect(const draw::Rect& device) const override;
  bool GetDeviceRect(draw::Rect& out) const override;
  void DrawTracker(draw::DeviceContext& dc, CGdiCache& cache) const override;
  std::string Describe() const override;
  std::string GetTypeName() const override { return "Line"; }

  CPosition End() const { return {position.x + attributes.size.cx, position.y + attributes.size.cy}; }

 protected:
  static constexpr unsigned kMask = 0x205;
  // Draws the shaft (to strokeEnd when given) and records the device rectangle of the whole
  // line; returns the device end points.
  std::pair<draw::Point, draw::Point> DrawShaft(draw::DeviceContext& dc, const CScaling& scaling, CGdiCache& cache,
                                                const std::optional<draw::Point>& strokeEnd = std::nullopt);
};

class CGrArrow : public CGrLine {
 public:
  CGrArrow() { attributes.mask = kArrowMask; }
  CGrArrow(CObjectIdSource* ids, const CPosition& from, const CPosition& to, const CAttributes& attr);

  const char* ClassName() const override { return "CGrArrow"; }
  std::unique_ptr<CDiagrPart> Clone() const override { return std::make_unique<CGrArrow>(*this); }
  bool Draw(draw::DeviceContext& dc, const CScaling& scaling, CGdiCache& cache) override;
  bool WriteAI(std::string& out, const CScaling& scaling, CRect1& bounds) const override;
  std::string Describe() const override;
  std::string GetTypeName() const override { return "Arrow"; }

  // The head's base corners for an arrow from p0 to p1 of line width w.
  static std::pair<CPosition, CPosition> HeadCorners(const CPosition& p0, const CPosition& p1, float w);

 private:
  static constexpr unsigned kArrowMask = 0x287;
};

}  // namespace graph
