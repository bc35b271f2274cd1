#include "dialogs/WindowThread.h"

#include <QCoreApplication>
#include <QThread>
#include <exception>

namespace platform {

void onWindowThread(const std::function<void()>& task) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() == app->thread()) {
    task();
    return;
  }
  // No exception may pass through the event loop: it is carried back to the work.
  std::exception_ptr failure;
  QMetaObject::invokeMethod(app, [&] {
    try {
      task();
    } catch (...) {
      failure = std::current_exception();
    }
  }, Qt::BlockingQueuedConnection);
  if (failure) std::rethrow_exception(failure);
}

}  // namespace platform
