#pragma once
// The graph drawn through the QPainter back end into a picture for the image writers.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "draw/DrawCommand.h"
#include "draw/Mapping.h"
#include "draw/TextMeasurer.h"
#include "graph/export/ExportGeometry.h"
#include "graph/export/PixelImage.h"

namespace graph {

// White behind the graph; none when the image cannot be allocated. Patterns and dots are drawn
// at their size on paper for the resolution the pixel size gives the picture.
std::optional<PixelImage> RenderPicture(GraphDoc& doc, const ExportGeometry& geometry, draw::Size pixels,
                                        const draw::TextMeasurer& measurer);

// The graph as RenderPicture draws it into the picture, kept as the primitives its drawing gives
// the picture: made where the graph may be read (the window's thread, whose views draw it too)
// and played into the picture anywhere, with the same pixels as RenderPicture's.
struct PictureRecording {
  struct Step {
    draw::Mapping mapping;  // the context's as the primitive was drawn
    draw::DrawCommand command;
  };
  std::vector<Step> steps;
  draw::DeviceProfile profile;
};
PictureRecording RecordPicture(GraphDoc& doc, const ExportGeometry& geometry, PixelImage& picture,
                               const draw::TextMeasurer& measurer);
// Plays the recording into its picture, telling `played` the share played so far (it may throw
// to stop); the measurer is the playing thread's own.
void PlayPicture(const PictureRecording& recording, const ExportGeometry& geometry, PixelImage& picture,
                 const draw::TextMeasurer& measurer, const std::function<void(double)>& played);

}  // namespace graph
