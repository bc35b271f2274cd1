#pragma once
// A user at the windows while long work runs beside them, for tests of the work's progress box:
// one who keeps acting on the windows, and one who cancels the work when its box shows.
#include <QElapsedTimer>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

#include "dialogs/WorkProgressBox.h"
#include "testing/SystemInput.h"

namespace platformtest {

// The progress box of the work running beside `window`, or null while none shows.
inline platform::WorkProgressBox* shownProgressBox(const QWidget& window) {
  for (auto* box : window.findChildren<platform::WorkProgressBox*>())
    if (box->isVisible()) return box;
  return nullptr;
}

// Acts on the windows every `intervalMs` from start() to stop(), noting whether the progress box
// of the work beside `window` showed; after `limitMs` it cancels the work, the test's own end.
class RestlessUser {
 public:
  RestlessUser(const QWidget& window, std::function<void()> act, int intervalMs = 30, int limitMs = 180000)
      : window_(window), act_(std::move(act)), intervalMs_(intervalMs), limitMs_(limitMs) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (platform::WorkProgressBox* box = shownProgressBox(window_)) {
        sawProgress_ = true;
        if (clock_.elapsed() > limitMs_) box->reject();
      }
      ++rounds_;
      act_();
    });
  }
  void start() {
    clock_.start();
    timer_.start(intervalMs_);
  }
  void stop() { timer_.stop(); }
  int rounds() const { return rounds_; }
  bool sawProgress() const { return sawProgress_; }
  qint64 elapsed() const { return clock_.elapsed(); }

 private:
  const QWidget& window_;
  std::function<void()> act_;
  int intervalMs_;
  int limitMs_;
  QElapsedTimer clock_;
  QTimer timer_;
  int rounds_ = 0;
  bool sawProgress_ = false;
};

// Clicks Cancel in the progress box of the work beside `window` the first time it shows, while
// it lives.
class CancellingUser {
 public:
  explicit CancellingUser(const QWidget& window, int intervalMs = 20) {
    QObject::connect(&timer_, &QTimer::timeout, [this, &window] {
      platform::WorkProgressBox* box = shownProgressBox(window);
      if (!box || pressed_) return;
      pressed_ = true;
      clickThroughWindow(*box->findChild<QPushButton*>());
    });
    timer_.start(intervalMs);
  }
  bool pressed() const { return pressed_; }

 private:
  QTimer timer_;
  bool pressed_ = false;
};

}  // namespace platformtest
