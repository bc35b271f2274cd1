#include "GraphWindow.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ExportGeometry.h"
#include "ZoomDialog.h"
#include "document/GraphDoc.h"
#include "draw/qt/PainterContext.h"
#include "draw/qt/QtTextMeasurer.h"

namespace gradplot {
namespace {

constexpr int kMargin = 8;

int percentOf(int room, int size) { return size > 0 ? std::clamp(int(100.0 * room / size), 1, 500) : 100; }

}  // namespace

GraphWindow::GraphWindow(graph::CGraphDoc& doc, QWidget* parent) : QWidget(parent), doc_(doc) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(200, 150);
}

QSize GraphWindow::pageSize(double factor) const {
  const auto geometry = graph::SetupBmpRectangles(doc_);
  if (!geometry) return {};
  const draw::Size pixels = graph::PixelSize(*geometry, logicalDpiX() * factor);
  return {pixels.cx, pixels.cy};
}

int GraphWindow::pageWidthPercent() const { return percentOf(width() - 2 * kMargin, pageSize(1.0).width()); }

int GraphWindow::wholePagePercent() const {
  const QSize page = pageSize(1.0);
  return std::min(percentOf(width() - 2 * kMargin, page.width()), percentOf(height() - 2 * kMargin, page.height()));
}

void GraphWindow::setZoom(double factor, ZoomMode mode) {
  zoom_ = factor;
  mode_ = mode;
  update();
  emit zoomChanged();
}

void GraphWindow::chooseZoom(bool showTips) {
  double factor = zoom_;
  const int width = pageWidthPercent();
  const int whole = wholePagePercent();
  ZoomDialog dialog(factor, width, whole, showTips, this);
  if (dialog.exec() != QDialog::Accepted) return;
  // A chosen fit keeps fitting when the window changes size.
  const ZoomMode mode = std::fabs(factor - whole * 0.01) <= 0.005   ? ZoomMode::WholePage
                        : std::fabs(factor - width * 0.01) <= 0.005 ? ZoomMode::PageWidth
                                                                    : ZoomMode::Percent;
  setZoom(factor, mode);
}

void GraphWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (mode_ == ZoomMode::WholePage) setZoom(wholePagePercent() * 0.01, mode_);
  if (mode_ == ZoomMode::PageWidth) setZoom(pageWidthPercent() * 0.01, mode_);
}

void GraphWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Dark));
  const auto geometry = graph::SetupBmpRectangles(doc_);
  const QSize page = pageSize(zoom_);
  if (!geometry || page.isEmpty()) return;
  const QRect sheet(QPoint(std::max(kMargin, (width() - page.width()) / 2), kMargin), page);
  painter.fillRect(sheet, Qt::white);
  painter.translate(sheet.topLeft());
  painter.setClipRect(QRect(QPoint(0, 0), page));
  const draw::QtTextMeasurer measurer;
  draw::PainterContext dc(painter, draw::PainterContext::ProfileOf(*this, true), measurer);
  graph::DrawPicture(doc_, *geometry, dc, page.width(), page.height());
}

}  // namespace gradplot
