#pragma once
// Tool bars of a main window: made with their actions, and docked beside a neighbour.

#include <QList>
#include <QMainWindow>
#include <QToolBar>

namespace draw {

// A tool bar of the window with the given object name and actions; none without a window.
QToolBar* CreateFrameToolBar(QMainWindow* frame, const QString& name, const QList<QAction*>& actions);
// Docks the tool bar in the area; with a neighbour it lands right after the neighbour, on the
// neighbour's line.
void DockToolBarNextTo(QMainWindow* frame, QToolBar* toolBar, Qt::ToolBarArea area, QToolBar* neighbour);

}  // namespace draw
