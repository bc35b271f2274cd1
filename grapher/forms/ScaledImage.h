#pragma once
// A bitmap drawn into windows (the splash and tip pictures): an image with its size, drawn whole
// or in part, scaled to the destination.
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

namespace gradplot {

class ScaledImage {
 public:
  bool Load(const QString& path);
  bool Attach(const QImage& image);
  QSize GetSize() const { return image_.isNull() ? QSize(0, 0) : image_.size(); }
  // The source rectangle defaults to the whole image, the destination to the source.
  bool Draw(QPainter& painter, const QRect& destination = QRect(), const QRect& source = QRect()) const;

 private:
  QImage image_;
};

}  // namespace gradplot
