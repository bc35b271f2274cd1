#include "help/ContextHelpMode.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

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

bool ContextHelpMode::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F1) {
      if (key->modifiers() & Qt::ShiftModifier) start();
      else help_.showContents();
      return true;
    }
    if (key->key() == Qt::Key_Escape && active_) {
      end();
      return true;
    }
  }
  if (active_ && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
    // The mode takes the click; the control under it does not act.
    if (event->type() == QEvent::MouseButtonRelease) return true;
    for (auto* widget = qobject_cast<QWidget*>(watched); widget; widget = widget->parentWidget()) {
      const QVariant context = widget->property(kContextProperty);
      if (context.isValid()) {
        end();
        help_.showContext(static_cast<unsigned long>(context.toULongLong()));
        return true;
      }
    }
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace platform
