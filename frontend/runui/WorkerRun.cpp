#include "runui/WorkerRun.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QThread>
#include <thread>

namespace gradwin::runui {

class QtUiThread::Receiver : public QObject {};

QtUiThread::QtUiThread() : receiver_(new Receiver) {}
QtUiThread::~QtUiThread() { delete receiver_; }

void QtUiThread::runAndWait(const std::function<void()>& task) {
  if (QThread::currentThread() == receiver_->thread()) {
    task();
    return;
  }
  QMetaObject::invokeMethod(receiver_, task, Qt::BlockingQueuedConnection);
}

namespace {

// Without a modal window up, the user's input to the program's windows is dropped.
class InputBlocker : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (QApplication::activeModalWidget()) return QObject::eventFilter(watched, event);
    switch (event->type()) {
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
        return QObject::eventFilter(watched, event);
    }
  }
};

}  // namespace

void runOffUiThread(const std::function<void()>& work) {
  InputBlocker blocker;
  qApp->installEventFilter(&blocker);
  QEventLoop loop;
  std::thread worker([&] {
    work();
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  worker.join();
  qApp->removeEventFilter(&blocker);
}

}  // namespace gradwin::runui
