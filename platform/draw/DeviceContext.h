#pragma once
// The drawing interface the graph model draws through: a device context with selected pen,
// brush and font, text colour and alignment, background mode, a logical-to-device mapping,
// figures and paths, and text measurement. Back ends receive finished primitives in logical
// coordinates through Output.

#include <string>
#include <vector>

#include "draw/DrawCommand.h"
#include "draw/DrawTypes.h"
#include "draw/Mapping.h"
#include "draw/TextMeasurer.h"

namespace draw {

// What a drawing pass may ask of its device.
struct DeviceProfile {
  bool printing = false;
  // Drawing for a printer on another device (a print preview): the output device differs from
  // the device whose attributes are reported.
  bool separateAttributeDevice = false;
  // Colours of the attribute device; -1 for true colour.
  int numColors = -1;
  // Only drawing on a screen records where objects landed.
  bool rasterDisplay = true;
  // Whether single pixels can be set (raster devices).
  bool canCopyBits = true;
  int pixelsPerInchX = 96;
  int pixelsPerInchY = 96;
};

class DeviceContext {
 public:
  DeviceContext(const DeviceProfile& profile, const TextMeasurer& measurer);
  virtual ~DeviceContext() = default;
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  const DeviceProfile& Profile() const { return profile_; }

  // Selection returns what was selected before, so callers can restore it.
  Pen SelectPen(const Pen& pen);
  Brush SelectBrush(const Brush& brush);
  LogFont SelectFont(const LogFont& font);
  const Pen& CurrentPen() const { return pen_; }
  const Brush& CurrentBrush() const { return brush_; }
  const LogFont& CurrentFont() const { return font_; }

  ColorRef SetTextColor(ColorRef c);
  ColorRef SetBkColor(ColorRef c);
  int SetBkMode(int mode);
  unsigned SetTextAlign(unsigned align);
  ColorRef TextColor() const { return textColor_; }
  ColorRef BkColor() const { return bkColor_; }
  int BkModeValue() const { return bkMode_; }
  unsigned TextAlignment() const { return textAlign_; }

  Mapping& GetMapping() { return mapping_; }
  const Mapping& GetMapping() const { return mapping_; }
  void SetMapMode(int mode);
  Point LPtoDP(Point p) const { return mapping_.ToDevice(p); }
  Point DPtoLP(Point p) const { return mapping_.ToLogical(p); }
  Rect LPtoDP(const Rect& r) const;
  Rect DPtoLP(const Rect& r) const;

  void MoveTo(Point p);
  void LineTo(Point p);
  Point CurrentPosition() const { return position_; }
  void Polyline(const std::vector<Point>& points);
  void Polygon(const std::vector<Point>& points);
  void Rectangle(const Rect& r);
  void Ellipse(const Rect& r);
  void SetPixel(Point p, ColorRef c);
  void FillRect(const Rect& r, const Brush& brush);
  void FrameRect(const Rect& r, const Brush& brush);
  void TextOut(Point p, const std::string& text);

  // Inside a path, lines and polygons become figures instead of output.
  void BeginPath();
  void EndPath();
  void CloseFigure();
  // An arc of the ellipse in bounds, counter-clockwise from the ray towards start to the ray
  // towards end, joined by a line from the current position; the position moves to its end.
  void ArcTo(const Rect& bounds, Point start, Point end);
  void StrokePath();
  void FillPath();
  void StrokeAndFillPath();

  Size GetTextExtent(const std::string& text) const;
  bool GetTextMetrics(TextMetrics& out) const;

  // Draws a recorded primitive on this context.
  void Play(const DrawCommand& command) { Output(command); }

 protected:
  virtual void Output(const DrawCommand& command) = 0;

 private:
  DrawCommand Shape(DrawCommand::Kind kind, std::vector<Point> points) const;
  void AddToPath(const std::vector<Point>& points, bool closed);
  void OutputPath(DrawCommand::Kind kind);

  DeviceProfile profile_;
  const TextMeasurer& measurer_;
  Mapping mapping_;
  Pen pen_;
  Brush brush_ = Brush::Solid(Rgb(255, 255, 255));
  LogFont font_;
  ColorRef textColor_ = 0;
  ColorRef bkColor_ = Rgb(255, 255, 255);
  int bkMode_ = kOpaque;
  unsigned textAlign_ = 0;
  Point position_;

  bool inPath_ = false;
  bool figureOpen_ = false;
  DrawCommand path_;
};

// Plays a list of primitives on a context in order.
void Replay(const std::vector<DrawCommand>& commands, DeviceContext& target);

}  // namespace draw
