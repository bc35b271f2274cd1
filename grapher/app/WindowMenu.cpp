// The Window menu of the main window: Cascade and Tile over the workspace's windows, then one
// entry per open window, the active one checked, each bringing its window forward. New windows
// are placed wholly inside the workspace.
#include <algorithm>

#include <QAction>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include "app/CascadeLayout.h"
#include "app/MainWindow.h"
#include "project/CommandIds.h"

namespace gradplot {
namespace cmd = grapher::cmd;
namespace {

// The entries listing the open windows, after the arranging commands.
void listWindows(QMenu& menu, QMdiArea& area) {
  for (QAction* entry : menu.actions())
    if (entry->property("windowEntry").toBool()) delete entry;
  const QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::CreationOrder);
  int number = 0;
  for (QMdiSubWindow* window : windows) {
    if (!window->isVisible() && !window->isMinimized()) continue;
    ++number;
    const QString prefix = number < 10 ? QStringLiteral("&%1 ").arg(number) : QStringLiteral("%1 ").arg(number);
    QAction* entry = menu.addAction(prefix + window->windowTitle());
    entry->setProperty("windowEntry", true);
    entry->setCheckable(true);
    entry->setChecked(window == area.activeSubWindow());
    QObject::connect(entry, &QAction::triggered, &area, [&area, window] {
      if (window->isMinimized()) window->showNormal();
      area.setActiveSubWindow(window);
    });
  }
}

}  // namespace

void MainWindow::buildWindowMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&Window"));
  addCommand(menu, cmd::kWindowCascade, QStringLiteral("&Cascade"), {}, [this] { cascadeWindows(); });
  addCommand(menu, cmd::kWindowTile, QStringLiteral("&Tile"), {}, [this] { area_->tileSubWindows(); });
  // With no window open they have nothing to arrange and do nothing. Minimized windows need no
  // command of their own: the workspace keeps them in a row along its bottom.
  for (int id : {cmd::kWindowCascade, cmd::kWindowTile}) action(id)->setEnabled(true);
  menu->addSeparator();
  connect(menu, &QMenu::aboutToShow, this, [this, menu] { listWindows(*menu, *area_); });
}

// The workspace's own cascade sizes each window to its contents' size hint, which leaves a graph
// a thumbnail: the windows keep a size to work in instead. Minimized windows stay in their row.
void MainWindow::cascadeWindows() {
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* window : area_->subWindowList(QMdiArea::StackingOrder))
    if (window->isVisible() && !window->isMinimized()) windows.append(window);
  const QSize room = area_->viewport()->size();
  const int step = std::max(1, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.value(0)));
  const std::vector<WindowBox> boxes = cascadeLayout(static_cast<int>(windows.size()), room.width(), room.height(), step);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    QMdiSubWindow& window = *windows[static_cast<qsizetype>(i)];
    if (window.isMaximized()) window.showNormal();
    window.setGeometry(boxes[i].x, boxes[i].y, boxes[i].width, boxes[i].height);
    window.raise();  // the active window, last in the stacking order, ends on top
  }
}

void MainWindow::placeInWorkspace(QMdiSubWindow& window) {
  const QSize room = area_->viewport()->size();
  if (room.isEmpty()) return;  // a workspace not laid out yet has no edges to keep to
  const QSize size = window.size().boundedTo(room);
  if (size != window.size()) window.resize(size);
  const QPoint at = window.pos();
  if (at.x() >= 0 && at.y() >= 0 && at.x() + size.width() <= room.width() && at.y() + size.height() <= room.height()) return;
  // Past an edge: the cascade starts again from the top left, a title bar's height further on for
  // each window already open, and always within the room left beside the window.
  const int step = std::max(1, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window));
  const auto others = static_cast<int>(area_->subWindowList().size()) - 1;
  const int offset = std::max(0, others) * step;
  window.move(offset % (room.width() - size.width() + 1), offset % (room.height() - size.height() + 1));
}

}  // namespace gradplot
