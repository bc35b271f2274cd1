/*
 * Keeps one QImage and paints all or part of it into a rectangle, stretching it when the two sizes
 * differ.
 */
#include "forms/ScaledImage.h"

#include <QPainter>

namespace gradplot {

bool ScaledImage::Load(const QString& path) {
  QImage image;
  // A failed load returns before Attach, so the former picture stays; attaching a null image does
  // replace it.
  return image.load(path) && Attach(image);
}

bool ScaledImage::Attach(const QImage& image) {
  image_ = image;
  return !image_.isNull();
}

bool ScaledImage::Draw(QPainter& painter, const QRect& destination, const QRect& source) const {
  if (image_.isNull()) return false;
  // With a 64 by 32 image and no rectangles given, both become (0, 0, 64, 32), which draws it
  // unscaled at the origin.
  const QRect from = source.isNull() ? image_.rect() : source;
  const QRect to = destination.isNull() ? from : destination;
  painter.drawImage(to, image_, from);
  return true;
}

}  // namespace gradplot
