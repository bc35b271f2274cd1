#include "graph/export/qt/PictureRenderer.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "draw/qt/PainterContext.h"
#include "graph/export/ImageExport.h"

namespace graph {
namespace {

// The picture's words as an image in the raster engine's 32-bit format, already white; null
// when the image cannot be made. Its resolution is its pixels over its size in tenths of a
// millimetre: fill patterns and dots keep their size on paper at any resolution, as on a printer.
QImage ImageOf(PixelImage& picture, const ExportGeometry& geometry) {
  QImage image(reinterpret_cast<uchar*>(picture.pixels.data()), picture.width, picture.height,
               static_cast<qsizetype>(picture.width) * 4, QImage::Format_RGB32);
  if (image.isNull()) return image;
  const auto dotsPerMetre =
      static_cast<int>(std::lround(std::clamp(picture.width * 10000.0 / std::max(1, geometry.width), 1.0, 1e8)));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  return image;
}

// Keeps each primitive with the mapping it is drawn with, so that playing it maps it alike.
class MappedRecording final : public draw::DeviceContext {
 public:
  MappedRecording(const draw::DeviceProfile& profile, const draw::TextMeasurer& measurer,
                  std::vector<PictureRecording::Step>& steps)
      : DeviceContext(profile, measurer), steps_(steps) {}

 protected:
  void Output(const draw::DrawCommand& command) override { steps_.push_back({GetMapping(), command}); }

 private:
  std::vector<PictureRecording::Step>& steps_;
};

}  // namespace

std::optional<PixelImage> RenderPicture(GraphDoc& doc, const ExportGeometry& geometry, draw::Size pixels,
                                        const draw::TextMeasurer& measurer) {
  std::optional<PixelImage> picture = AllocatePicture(pixels.cx, pixels.cy);
  if (!picture) return std::nullopt;
  // The graph is drawn into the picture's words directly.
  QImage image = ImageOf(*picture, geometry);
  if (image.isNull()) return std::nullopt;
  {
    QPainter painter(&image);
    draw::PainterContext dc(painter, draw::PainterContext::ProfileOf(image, false), measurer);
    DrawPicture(doc, geometry, dc, pixels.cx, pixels.cy);
  }
  return picture;
}

PictureRecording RecordPicture(GraphDoc& doc, const ExportGeometry& geometry, PixelImage& picture,
                               const draw::TextMeasurer& measurer) {
  PictureRecording recording;
  const QImage image = ImageOf(picture, geometry);
  if (image.isNull()) return recording;
  recording.profile = draw::PainterContext::ProfileOf(image, false);
  MappedRecording dc(recording.profile, measurer, recording.steps);
  DrawPicture(doc, geometry, dc, picture.width, picture.height);
  return recording;
}

void PlayPicture(const PictureRecording& recording, const ExportGeometry& geometry, PixelImage& picture,
                 const draw::TextMeasurer& measurer, const std::function<void(double)>& played) {
  QImage image = ImageOf(picture, geometry);
  if (image.isNull()) return;
  QPainter painter(&image);
  draw::PainterContext dc(painter, recording.profile, measurer);
  constexpr std::size_t kBetweenReports = 256;
  const std::size_t count = recording.steps.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (played && i % kBetweenReports == 0) played(static_cast<double>(i) / static_cast<double>(count));
    dc.GetMapping() = recording.steps[i].mapping;
    dc.Play(recording.steps[i].command);
  }
}

}  // namespace graph
