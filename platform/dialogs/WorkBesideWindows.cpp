#include "dialogs/WorkBesideWindows.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <thread>

namespace platform {
namespace {

// Drops the user's input unless a modal box opened since the work started is up: Qt itself
// keeps that box's input from the windows below it. The window that was modal at the start (a
// program whose main window is a dialog) is one of the windows below.
class InputBlocker : public QObject {
 public:
  InputBlocker() : below_(QApplication::activeModalWidget()) { qApp->installEventFilter(this); }
  ~InputBlocker() override { qApp->removeEventFilter(this); }
  InputBlocker(const InputBlocker&) = delete;
  InputBlocker& operator=(const InputBlocker&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (isUserInput(event->type()) && !boxOverTheWindows()) return true;
    return QObject::eventFilter(watched, event);
  }

 private:
  static bool isUserInput(QEvent::Type type) {
    switch (type) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Wheel:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::Close:
        return true;
      default:
        return false;
    }
  }
  bool boxOverTheWindows() const {
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != below_;
  }

  QPointer<QWidget> below_;
};

}  // namespace

void runBesideWindows(const std::function<void()>& work) {
  InputBlocker blocker;
  QEventLoop loop;
  std::thread worker([&] {
    work();
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  worker.join();
}

}  // namespace platform
