#pragma once
// A user at the windows while long work runs beside them, for tests of the work's progress box:
// one who keeps acting on the windows, and one who cancels the work when its box shows. Each holds
// the work at its first report until it has done its part, so that the work lasts long enough on
// any build and any machine, and short work serves the test.
#include <QElapsedTimer>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>

#include "dialogs/WorkBesideWindows.h"
#include "dialogs/WorkProgressBox.h"
#include "testing/SystemInput.h"

namespace platformtest {

// The progress box of the work running beside `window`, or null while none shows.
inline platform::WorkProgressBox* shownProgressBox(const QWidget& window) {
  for (auto* box : window.findChildren<platform::WorkProgressBox*>())
    if (box->isVisible()) return box;
  return nullptr;
}

// While it lives, each piece of work run beside the windows waits at its first report until
// open(); it opens as it goes.
class WorkHold {
 public:
  WorkHold() {
    platform::setReportHook([this] {
      std::unique_lock lock(mutex_);
      opened_.wait(lock, [this] { return open_; });
    });
  }
  ~WorkHold() {
    open();
    platform::setReportHook({});
  }
  WorkHold(const WorkHold&) = delete;
  WorkHold& operator=(const WorkHold&) = delete;

  void open() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    opened_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

// Acts on the windows every `intervalMs` from start() until the progress box of the work beside
// `window` has shown and gone (or stop()), noting whether it showed. The work is held until the user has acted kRoundsBesideBox
// times with the box shown, or for `limitMs`; after `limitMs` the user cancels the work, the
// test's own end.
class RestlessUser {
 public:
  static constexpr int kRoundsBesideBox = 6;

  RestlessUser(const QWidget& window, std::function<void()> act, int intervalMs = 30, int limitMs = 180000)
      : window_(window), act_(std::move(act)), intervalMs_(intervalMs), limitMs_(limitMs) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const bool late = clock_.elapsed() > limitMs_;
      if (platform::WorkProgressBox* box = shownProgressBox(window_)) {
        sawProgress_ = true;
        if (++roundsBesideBox_ >= kRoundsBesideBox) hold_.open();
        if (late) box->reject();
      } else if (sawProgress_) {
        // The work has ended with its box: a click now would be a new command, not one made
        // while the work ran.
        timer_.stop();
        return;
      }
      if (late) hold_.open();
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
  WorkHold hold_;
  QElapsedTimer clock_;
  QTimer timer_;
  int rounds_ = 0;
  int roundsBesideBox_ = 0;
  bool sawProgress_ = false;
};

// Clicks Cancel in the progress box of the work beside `window` the first time it shows, while
// it lives; the work is held until then, or for `limitMs` when no box shows.
class CancellingUser {
 public:
  explicit CancellingUser(const QWidget& window, int intervalMs = 20, int limitMs = 180000) {
    clock_.start();
    QObject::connect(&timer_, &QTimer::timeout, [this, &window, limitMs] {
      if (clock_.elapsed() > limitMs) hold_.open();
      platform::WorkProgressBox* box = shownProgressBox(window);
      if (!box || pressed_) return;
      pressed_ = true;
      clickThroughWindow(*box->findChild<QPushButton*>());
      hold_.open();
    });
    timer_.start(intervalMs);
  }
  bool pressed() const { return pressed_; }

 private:
  WorkHold hold_;
  QElapsedTimer clock_;
  QTimer timer_;
  bool pressed_ = false;
};

}  // namespace platformtest
