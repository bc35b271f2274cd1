#include "help/ContextHelpMode.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include "help/HelpService.h"

namespace platform {
namespace {

constexpr const char* kContextProperty = "helpContext";

}  // namespace

ContextHelpMode::ContextHelpMode(HelpService& help, QObject* parent) : QObject(parent), help_(help) {
  qApp->installEventFilter(this);
}

ContextHelpMode::~ContextHelpMode() { end(); }

void ContextHelpMode::setContext(QWidget* control, unsigned long contextId) {
  control->setProperty(kContextProperty, QVariant::fromValue(static_cast<qulonglong>(contextId)));
}

unsigned long ContextHelpMode::contextOf(const QWidget& control) {
  return static_cast<unsigned long>(control.property(kContextProperty).toULongLong());
}

unsigned long ContextHelpMode::nearestContext(const QWidget& control) {
  for (const QWidget* widget = &control; widget; widget = widget->parentWidget()) {
    if (const unsigned long context = contextOf(*widget)) return context;
    if (widget->isWindow()) break;
  }
  return 0;
}

void ContextHelpMode::start() {
  if (active_) return;
  active_ = true;
  QApplication::setOverrideCursor(Qt::WhatsThisCursor);
}

void ContextHelpMode::end() {
  if (!active_) return;
  active_ = false;
  QApplication::restoreOverrideCursor();
}

// F1's topic: that of the window it was pressed in, else the contents. The system hands the
// key to the window (a QWindow, not a widget) before its widget.
void ContextHelpMode::showWindowTopic(QObject* watched) {
  const QWidget* widget = qobject_cast<QWidget*>(watched);
  if (!widget)
    for (const QWidget* topLevel : QApplication::topLevelWidgets())
      if (topLevel->windowHandle() == watched) widget = topLevel;
  const unsigned long context = widget ? contextOf(*widget->window()) : 0;
  if (context != 0)
    help_.showContext(context);
  else
    help_.showContents();
}

// The topic of the control clicked, or of the nearest widget in its window that has one; a
// click on a place with none says there is no information, and either way the mode ends.
void ContextHelpMode::showClickedTopic(QWidget& clicked) {
  const unsigned long context = nearestContext(clicked);
  end();
  help_.showContext(context);
}

bool ContextHelpMode::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F1) {
      if (key->modifiers() & Qt::ShiftModifier) start();
      else showWindowTopic(watched);
      return true;
    }
    if (key->key() == Qt::Key_Escape && active_) {
      end();
      return true;
    }
  }
  // A click from the system reaches the window first, which passes it on to the widget under
  // it: the mode answers the widget's event, so the window's must go on.
  if (active_ && watched->isWidgetType()) {
    if (event->type() == QEvent::MouseButtonPress) {
      showClickedTopic(*static_cast<QWidget*>(watched));
      return true;  // the control under the click does not act
    }
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick) return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace platform
