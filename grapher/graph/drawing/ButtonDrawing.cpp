/*
 * Draws button edges and frames from one-pixel lines and puts the caller's pen back afterwards.
 * Right and bottom lie outside the button, so its last pixel column is right - 1.
 */
#include "graph/drawing/ButtonDrawing.h"

namespace graph {

void DrawButtonEdges(draw::DeviceContext& dc, int left, int top, int right, int bottom,
                     draw::ColorRef shadow, draw::ColorRef light) {
  const draw::Pen previous = dc.SelectPen({draw::kPenSolid, 1, shadow, false});
  dc.Polyline({{right - 1, top}, {right - 1, bottom - 1}, {left - 1, bottom - 1}});
  dc.SelectPen({draw::kPenSolid, 1, light, false});
  dc.Polyline({{left, bottom - 2}, {left, top}, {right - 1, top}});
  dc.SelectPen(previous);
}

void DrawButtonFrame(draw::DeviceContext& dc, const draw::Rect& rect, bool marked,
                     draw::ColorRef buttonFace, draw::ColorRef windowFrame) {
  draw::Rect r = rect;
  dc.FrameRect(r, draw::Brush::Solid(buttonFace));
  r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  if (marked) {
    dc.FrameRect(r, draw::Brush::Solid(windowFrame));
    // A marked button gets its rounded outline at the full size, around the inner frame; an
    // unmarked one keeps it one pixel further in.
    r = rect;
  } else {
    dc.FrameRect(r, draw::Brush::Solid(buttonFace));
  }
  const draw::Pen previous = dc.SelectPen({draw::kPenSolid, 1, windowFrame, false});
  // The four lines stop short of the corner pixels, which is what makes the corners look round.
  dc.Polyline({{r.left + 1, r.top}, {r.right - 1, r.top}});
  dc.Polyline({{r.left + 1, r.bottom - 1}, {r.right - 1, r.bottom - 1}});
  dc.Polyline({{r.left, r.top + 1}, {r.left, r.bottom - 1}});
  dc.Polyline({{r.right - 1, r.top + 1}, {r.right - 1, r.bottom - 1}});
  dc.SelectPen(previous);
}

}  // namespace graph
