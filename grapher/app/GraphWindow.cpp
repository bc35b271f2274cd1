/*
 * Stacks a graph view over a status bar and gives the rest of the program a narrow way to its
 * zoom. The view holds the document and the zoom factor; this widget only forwards to it, so the
 * constructor makes the view before anything else. A timer refills the status panes, while setZoom
 * and chooseZoom change the view and then emit zoomChanged.
 */
#include "app/GraphWindow.h"

#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "dialogs/DisplayText.h"
#include "app/views/GraphView.h"
#include "app/ZoomDialog.h"
#include "dialogs/PlainText.h"

namespace gradplot {

GraphWindow::GraphWindow(graph::GraphDoc& doc, SelectionSheet* sheet, QWidget* parent)
    : QWidget(parent), view_(new GraphView(doc, sheet, this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  layout->setSpacing(0);
  // The pointer's coordinates, the tool and the project item under the pointer; the first two
  // are as wide as their longest texts.
  auto* status = new QStatusBar(this);
  status->setSizeGripEnabled(false);
  const auto pane = [this, status](const QString& widest, int stretch) {
    auto* label = platform::plainLabel(QString(), this);
    // The 8 extra pixels keep the widest text clear of the pane's edge, and shorter texts leave
    // the width as it is.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest) + 8);
    status->addWidget(label, stretch);
    return label;
  };
  coordinates_ = pane(QStringLiteral("[88.888, 88.888]"), 0);
  tool_ = pane(QStringLiteral("POINTING"), 0);
  item_ = pane(QString(), 1);
  layout->addWidget(status);
  auto* idle = new QTimer(this);
  connect(idle, &QTimer::timeout, this, &GraphWindow::updateStatus);
  // The view is asked about every 150 ms, so it need not report pointer moves itself.
  idle->start(150);
  setFocusProxy(view_);
  setMinimumSize(200, 150);
}

void GraphWindow::updateStatus() {
  coordinates_->setText(platform::displayText(view_->CoordinateStatus()));
  tool_->setText(QString::fromLatin1(view_->ToolStatus()));
  item_->setText(platform::displayText(view_->ItemStatus()));
}

graph::GraphDoc& GraphWindow::document() const { return view_->Document(); }

double GraphWindow::zoom() const { return view_->Zoom().Factor(); }

void GraphWindow::setZoom(double factor, ZoomMode mode) {
  view_->SetZoom(static_cast<float>(factor), static_cast<int>(mode));
  emit zoomChanged();
}

int GraphWindow::pageWidthPercent() const { return view_->CalcFitZooms().pageWidthPercent; }

int GraphWindow::wholePagePercent() const { return view_->CalcFitZooms().wholePagePercent; }

void GraphWindow::chooseZoom(bool showTips) {
  double factor = zoom();
  ZoomDialog dialog(factor, pageWidthPercent(), wholePagePercent(), showTips, this);
  // Until the dialog is accepted the view keeps its zoom and no signal is sent.
  if (dialog.exec() != QDialog::Accepted) return;
  view_->ChooseZoom(static_cast<float>(factor));
  emit zoomChanged();
}

}  // namespace gradplot
