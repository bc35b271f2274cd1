#pragma once
// What both metafile formats make of a recorded drawing pass: each primitive becomes its
// records, after those that create and select the pen, brush and font it needs or set the text
// and background modes, each only when it changes. A patterned fill becomes the shape in the
// pattern's paper colour, its ink as polygons and the outline. A format says how each record is
// written.

#include <optional>
#include <string>
#include <vector>

#include "draw/DrawCommand.h"

namespace graph {

class MetafileRecords {
 public:
  // Patterns get ink only inside `inkArea`.
  explicit MetafileRecords(const draw::Rect& inkArea) : inkArea_(inkArea) {}
  virtual ~MetafileRecords() = default;

  void Write(const draw::DrawCommand& c);

 protected:
  using Figures = std::vector<std::vector<draw::Point>>;

  virtual void Pen(const draw::Pen& pen) = 0;
  virtual void Brush(const draw::Brush& brush) = 0;
  virtual void Font(const draw::LogFont& font) = 0;
  virtual void TextColor(draw::ColorRef color) = 0;
  virtual void TextAlign(unsigned align) = 0;
  virtual void BkMode(int mode) = 0;
  virtual void BkColor(draw::ColorRef color) = 0;

  virtual void Polyline(const std::vector<draw::Point>& points) = 0;
  virtual void Polygon(const std::vector<draw::Point>& points) = 0;
  virtual void Rectangle(const draw::Rect& r) = 0;
  virtual void Ellipse(const draw::Rect& r) = 0;
  virtual void Pixel(draw::Point at, draw::ColorRef color) = 0;
  virtual void Text(draw::Point at, const std::string& text, const draw::LogFont& font) = 0;
  // A stroked path: each closed figure ends with its first point again.
  virtual void StrokedFigures(const Figures& figures) = 0;
  virtual void FilledFigures(const Figures& figures) = 0;

 private:
  void Attributes(const draw::DrawCommand& c);
  void Shape(const draw::DrawCommand& c);
  void Patterned(const draw::DrawCommand& c);

  draw::Rect inkArea_;

  std::optional<draw::Pen> pen_;
  std::optional<draw::Brush> brush_;
  std::optional<draw::LogFont> font_;
  std::optional<draw::ColorRef> textColor_, bkColor_;
  std::optional<unsigned> textAlign_;
  std::optional<int> bkMode_;
};

}  // namespace graph
