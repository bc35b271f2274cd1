#pragma once
// Our property-sheet frame: a tab bar whose tabs can be disabled over a stack of pages. The tab
// state lives in a TabStrip; clicks and arrow keys go through it, so disabled tabs are passed
// over and a page that refuses to be left keeps the focus.

#include <QTabBar>
#include <QWidget>
#include <functional>

#include "graph/pages/TabStrip.h"

class QStackedWidget;

namespace gradplot {

class SheetTabBar : public QTabBar {
 public:
  SheetTabBar(graph::TabStrip& tabs, QWidget* parent);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent*) override {}

 private:
  graph::TabStrip& tabs_;
};

class SheetFrame : public QWidget {
 public:
  SheetFrame(graph::TabStrip& tabs, QWidget* parent = nullptr);

  void AddPage(QWidget* page, const QString& title);
  // Shows the strip's state: current tab and disabled tabs.
  void Sync();
  QTabBar* Tabs() const { return bar_; }
  QWidget* CurrentPage() const;
  // Asked before the current page is left; false keeps it.
  std::function<bool()> canLeave;
  // Told after another page became current.
  std::function<void(int)> pageShown;

 private:
  graph::TabStrip& tabs_;
  SheetTabBar* bar_;
  QStackedWidget* stack_;
};

}  // namespace gradplot
