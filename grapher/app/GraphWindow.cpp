#include "GraphWindow.h"

#include <QVBoxLayout>

#include "GraphView.h"
#include "ZoomDialog.h"

namespace gradplot {

GraphWindow::GraphWindow(graph::CGraphDoc& doc, SelectionSheet* sheet, QWidget* parent)
    : QWidget(parent), view_(new GraphView(doc, sheet, this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  setFocusProxy(view_);
  setMinimumSize(200, 150);
}

graph::CGraphDoc& GraphWindow::document() const { return view_->Document(); }

double GraphWindow::zoom() const { return view_->Zoom().Factor(); }

// The view's zoom modes carry the values of ZoomMode.
ZoomMode GraphWindow::zoomMode() const { return static_cast<ZoomMode>(view_->Zoom().Mode()); }

void GraphWindow::setZoom(double factor, ZoomMode mode) {
  view_->SetZoom(static_cast<float>(factor), static_cast<int>(mode));
  emit zoomChanged();
}

int GraphWindow::pageWidthPercent() const { return view_->CalcFitZooms().pageWidthPercent; }

int GraphWindow::wholePagePercent() const { return view_->CalcFitZooms().wholePagePercent; }

void GraphWindow::chooseZoom(bool showTips) {
  double factor = zoom();
  ZoomDialog dialog(factor, pageWidthPercent(), wholePagePercent(), showTips, this);
  if (dialog.exec() != QDialog::Accepted) return;
  view_->ChooseZoom(static_cast<float>(factor));
  emit zoomChanged();
}

}  // namespace gradplot
