/*
 * Sends left clicks and arrow keys to a TabStrip and copies the strip's state back into the tab
 * bar and page stack. The strip decides whether a tab change happens; its selected callback runs
 * Sync first and then pageShown, so a listener finds the new page already current.
 */
#include "forms/settings/SheetFrame.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace gradplot {

SheetTabBar::SheetTabBar(graph::TabStrip& tabs, QWidget* parent) : QTabBar(parent), tabs_(tabs) {
  setDrawBase(true);
  setExpanding(false);
  setUsesScrollButtons(false);  // every tab stays readable: the sheet is as wide as its tabs
}

void SheetTabBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) tabs_.Click(tabAt(event->position().toPoint()));
  // QTabBar's own handler is not called, as it would switch the tab without asking the strip.
  event->accept();
}

void SheetTabBar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: tabs_.Step(false); break;
    case Qt::Key_Right:
    case Qt::Key_Down: tabs_.Step(true); break;
    default: QTabBar::keyPressEvent(event); return;
  }
  event->accept();
}

SheetFrame::SheetFrame(graph::TabStrip& tabs, QWidget* parent)
    : QWidget(parent), tabs_(tabs), bar_(new SheetTabBar(tabs, this)), stack_(new QStackedWidget(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar_);
  layout->addWidget(stack_, 1);
  stack_->setFrameShape(QFrame::StyledPanel);
  // The member is read at call time, so a canLeave assigned later still counts; with none set,
  // leaving is allowed.
  tabs_.canLeave = [this] { return !canLeave || canLeave(); };
  tabs_.selected = [this](int tab) {
    Sync();
    if (pageShown) pageShown(tab);
  };
}

void SheetFrame::AddPage(QWidget* page, const QString& title) {
  // Tab and page are added as a pair because Sync uses one index for both.
  bar_->addTab(title);
  stack_->addWidget(page);
}

void SheetFrame::Sync() {
  // Disabling the current tab makes QTabBar choose another, so the current index is set after this
  // loop.
  for (int tab = 0; tab < bar_->count(); ++tab) bar_->setTabEnabled(tab, tabs_.IsTabEnabled(tab));
  bar_->setCurrentIndex(tabs_.Current());
  stack_->setCurrentIndex(tabs_.Current());
}

QWidget* SheetFrame::CurrentPage() const { return stack_->currentWidget(); }

}  // namespace gradplot
