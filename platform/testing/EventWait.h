#pragma once
// For tests that wait for something an event brings: the thread's events are processed until
// it holds or the time is up. Between events the thread sleeps, woken at least every 10 ms to
// look again, so that a wait leaves the processors to the tests that run beside it.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>

namespace platformtest {

// Whether `done` held within `ms` milliseconds.
inline bool processEventsUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  QTimer wake;
  wake.start(10);
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return true;
}

}  // namespace platformtest
