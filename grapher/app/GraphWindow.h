#pragma once
// A graph's window until the full graph view takes its place: the page drawn by the QPainter
// back end at the window's zoom, which the zoom box and the zoom dialog set.
#include <QWidget>

#include "ZoomBox.h"

namespace graph {
class CGraphDoc;
}

namespace gradplot {

class GraphWindow : public QWidget {
  Q_OBJECT
 public:
  GraphWindow(graph::CGraphDoc& doc, QWidget* parent = nullptr);
  graph::CGraphDoc& document() const { return doc_; }

  double zoom() const { return zoom_; }
  ZoomMode zoomMode() const { return mode_; }
  void setZoom(double factor, ZoomMode mode);
  // The zooms at which the page fills the window's width and the whole window.
  int pageWidthPercent() const;
  int wholePagePercent() const;
  // The zoom dialog on this window's zoom.
  void chooseZoom(bool showTips);

 signals:
  void zoomChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QSize pageSize(double factor) const;

  graph::CGraphDoc& doc_;
  double zoom_ = 1.0;
  ZoomMode mode_ = ZoomMode::WholePage;
};

}  // namespace gradplot
