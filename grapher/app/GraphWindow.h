#pragma once
// A graph's window in the main window: the graph view with its status panes, and the zoom as
// the zoom box and the zoom dialog see it.
#include <QWidget>

#include "app/ZoomBox.h"

class QLabel;

namespace graph {
class GraphDoc;
}

namespace gradplot {

class GraphView;
class SelectionSheet;

class GraphWindow : public QWidget {
  Q_OBJECT
 public:
  // The sheet is the program's Properties sheet, which follows the view's selection.
  GraphWindow(graph::GraphDoc& doc, SelectionSheet* sheet, QWidget* parent = nullptr);
  graph::GraphDoc& document() const;
  GraphView& view() const { return *view_; }

  double zoom() const;
  void setZoom(double factor, ZoomMode mode);
  // The zooms at which the page fills the window's width and the whole window.
  int pageWidthPercent() const;
  int wholePagePercent() const;
  // The zoom dialog on this window's zoom.
  void chooseZoom(bool showTips);
  // The status panes follow the pointer.
  void updateStatus();

 signals:
  void zoomChanged();

 private:
  GraphView* view_;
  QLabel* coordinates_;
  QLabel* tool_;
  QLabel* item_;
};

}  // namespace gradplot
