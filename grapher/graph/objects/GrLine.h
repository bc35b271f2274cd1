#pragma once
// A straight line from its position to position + size, and the arrow with a filled head.

#include <optional>

#include "graph/parts/GrObject.h"

namespace graph {

class CGrLine : public CGrObject {
 public:
  CGrLine() { attributes.mask = kMask; }
  explicit CGrLine(ObjectIdSource* ids) : CGrObject(ids) { attributes.mask = kMask; }
  CGrLine(ObjectIdSource* ids, const Position& from, const Position& to, const ObjectAttributes& attr);

  const char* ClassName() const override { return "CGrLine"; }
  std::unique_ptr<CDiagrPart> Clone() const override { return std::make_unique<CGrLine>(*this); }
  bool Draw(draw::DeviceContext& dc, const Scaling& scaling, DrawingToolCache& cache) override;
  WorldRect GetBoundingRect() const override;
  bool WriteAI(std::string& out, const Scaling& scaling, AiExtent& bounds) const override;
  bool GetPickPoint(Position& point, float& distance) const override;
  bool HitTest(draw::Point device) const override;
  bool IntersectsRect(const draw::Rect& device) const override;
  bool GetDeviceRect(draw::Rect& out) const override;
  void DrawTracker(draw::DeviceContext& dc, DrawingToolCache& cache) const override;
  std::string Describe() const override;
  std::string GetTypeName() const override { return "Line"; }

  Position End() const { return {position.x + attributes.size.cx, position.y + attributes.size.cy}; }

 protected:
  static constexpr unsigned kMask = 0x205;
  // Draws the shaft (to strokeEnd when given) and records the device rectangle of the whole
  // line; returns the device end points.
  std::pair<draw::Point, draw::Point> DrawShaft(draw::DeviceContext& dc, const Scaling& scaling, DrawingToolCache& cache,
                                                const std::optional<draw::Point>& strokeEnd = std::nullopt);
};

class CGrArrow : public CGrLine {
 public:
  CGrArrow() { attributes.mask = kArrowMask; }
  CGrArrow(ObjectIdSource* ids, const Position& from, const Position& to, const ObjectAttributes& attr);

  const char* ClassName() const override { return "CGrArrow"; }
  std::unique_ptr<CDiagrPart> Clone() const override { return std::make_unique<CGrArrow>(*this); }
  bool Draw(draw::DeviceContext& dc, const Scaling& scaling, DrawingToolCache& cache) override;
  bool WriteAI(std::string& out, const Scaling& scaling, AiExtent& bounds) const override;
  std::string Describe() const override;
  std::string GetTypeName() const override { return "Arrow"; }
  // An arrow is one colour: its head follows a new line colour unless it was set apart (a head
  // colour of its own, or one set by the same change).
  void TakeAttributes(const ObjectAttributes& change, unsigned bits) override;

  // The head's base corners for an arrow from p0 to p1 of line width w.
  static std::pair<Position, Position> HeadCorners(const Position& p0, const Position& p1, float w);

 private:
  static constexpr unsigned kArrowMask = 0x287;
};

}  // namespace graph
