#pragma once
// What a picture export covers: the drawn objects' extent on all four sides plus a 2.5 mm margin,
// in tenths of a millimetre with y downwards, not the page they are laid out on.

#include <optional>

#include "draw/DeviceContext.h"

namespace graph {

class GraphDoc;

// The blank margin around the drawn objects, in tenths of a millimetre.
inline constexpr int kPictureMargin = 25;
// Tenths of a millimetre in a point: 254 tenths to the inch of 72 points.
inline constexpr double kTenthsPerPoint = 254.0 / 72.0;

struct ExportGeometry {
  // The rectangle the graph is drawn into, relative to the picture's top-left corner.
  draw::Rect drawing;
  // The picture's size; it replaces the page size for the export.
  int width = 0;
  int height = 0;
  // The page the graph is laid out on, relative to the picture: pattern fills get ink only there,
  // as on paper, so a shape far beyond the page costs no more than the page. None: the picture.
  std::optional<draw::Rect> page;
};

// None when the graph's frame has no width or height (nothing to export).
std::optional<ExportGeometry> SetupBmpRectangles(const GraphDoc& doc);

// A drawing pass of the picture onto a device of that many units: the picture's size is the
// isotropic window, the device the viewport.
void DrawPicture(GraphDoc& doc, const ExportGeometry& geometry, draw::DeviceContext& dc, int deviceWidth,
                 int deviceHeight);

// The pixel size of the picture at dpi, as the export dialogs give it.
draw::Size PixelSize(const ExportGeometry& geometry, double dpi);

// The message for a graph that gives no picture.
inline constexpr const char* kEmptyGraphMessage = "The graph contains nothing to export!";

}  // namespace graph
