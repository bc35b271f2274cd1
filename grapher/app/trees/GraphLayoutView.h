#pragma once
// The graph's layout view: a scrolling window with no contents of its own yet, 100 by 100 units.

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace gradplot {

class GraphLayoutView : public QAbstractScrollArea {
 public:
  explicit GraphLayoutView(QWidget* parent = nullptr) : QAbstractScrollArea(parent) {
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setRange(0, 0);
    viewport()->setMinimumSize(100, 100);
  }
};

}  // namespace gradplot
