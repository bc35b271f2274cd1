#pragma once
// The drawing interface on a QPainter: screen widgets, printers and images alike. Primitives
// arrive in logical coordinates and are mapped to device pixels here, so shapes keep their
// right- and bottom-exclusive edges and cosmetic pens stay one pixel wide at any mapping. It
// draws antialiased on every device.

#include <QPainter>

#include "draw/DeviceContext.h"

class QPaintDevice;
class QPainterPath;

namespace draw {

class PainterContext final : public DeviceContext {
 public:
  PainterContext(QPainter& painter, const DeviceProfile& profile, const TextMeasurer& measurer);

  // The profile of a paint device: printers print, images are not screens.
  static DeviceProfile ProfileOf(const QPaintDevice& device, bool screen);

 protected:
  void Output(const DrawCommand& command) override;

 private:
  // How many device pixels a pixel of a fill pattern or a pen's dot takes.
  double PatternScale() const;
  QPen MakePen(const Pen& pen) const;
  QBrush MakeBrush(const DrawCommand& command) const;
  QPolygonF DevicePoints(const std::vector<Point>& points, std::size_t from, std::size_t count,
                         double shift) const;
  QRectF DeviceRect(const DrawCommand& command, double shift) const;
  void DrawText(const DrawCommand& command);
  void DrawPath(const DrawCommand& command);
  // A printer draws a pattern's pixels as shapes at their size on the screen, every other device
  // as an image of them.
  void Fill(const QPainterPath& path, const DrawCommand& command);
  void FillWithPatternInk(const QPainterPath& path, const DrawCommand& command);
  void Stroke(const QPainterPath& path, const QPen& pen);

  QPainter& painter_;
};

}  // namespace draw
