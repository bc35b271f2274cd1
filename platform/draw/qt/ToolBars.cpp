/*
 * Creates a main window's tool bars and docks them beside a neighbour that lies in the wanted
 * area, else simply in that area.
 */
#include "draw/qt/ToolBars.h"

namespace draw {

QToolBar* CreateFrameToolBar(QMainWindow* frame, const QString& name, const QList<QAction*>& actions) {
  if (!frame) return nullptr;
  auto* bar = new QToolBar(name, frame);
  // QMainWindow saves and restores a bar's place by its object name, so names must differ within a
  // frame.
  bar->setObjectName(name);
  bar->addActions(actions);
  return bar;
}

void DockToolBarNextTo(QMainWindow* frame, QToolBar* toolBar, Qt::ToolBarArea area, QToolBar* neighbour) {
  if (!frame || !toolBar) return;
  if (!neighbour || frame->toolBarArea(neighbour) != area) {
    frame->addToolBar(area, toolBar);
    return;
  }
  // Inserted before the bar that follows the neighbour, or at the end of the neighbour's line.
  QToolBar* following = nullptr;
  bool seen = false;
  for (QToolBar* bar : frame->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (seen && frame->toolBarArea(bar) == area && !frame->toolBarBreak(bar)) {
      following = bar;
      break;
    }
    // Set after the test above, so the neighbour is never taken as its own follower.
    seen = seen || bar == neighbour;
  }
  if (following)
    frame->insertToolBar(following, toolBar);
  else
    frame->addToolBar(area, toolBar);
}

}  // namespace draw
