/*
 * Runs tasks on the thread that created the object, through a receiver living there.
 */
#include "runui/WorkerRun.h"

#include <QObject>
#include <QThread>

namespace gradwin::runui {

class QtUiThread::Receiver : public QObject {};

QtUiThread::QtUiThread() : receiver_(new Receiver) {}
QtUiThread::~QtUiThread() { delete receiver_; }

void QtUiThread::runAndWait(const std::function<void()>& task) {
  // Blocking on a queue that this same thread serves would deadlock.
  if (QThread::currentThread() == receiver_->thread()) {
    task();
    return;
  }
  QMetaObject::invokeMethod(receiver_, task, Qt::BlockingQueuedConnection);
}

}  // namespace gradwin::runui
