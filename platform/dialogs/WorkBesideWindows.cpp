#include "dialogs/WorkBesideWindows.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <exception>
#include <thread>
#include <utility>

#include "dialogs/WorkProgressBox.h"

namespace platform {
namespace {

constexpr int kShowAfterMs = 400;  // a short piece of work shows no box

std::function<void()> reportHook;

}  // namespace

// Drops the user's input unless it is meant for a modal box opened since the work started, or for
// that box's drop-down list or menu. The window that was modal at the start (a program whose main
// window is a dialog) is one of the windows below. A close asked of a window below by the program
// itself is dropped too: nothing the work may need goes meanwhile.
class InputBlocker : public QObject {
 public:
  InputBlocker() : below_(QApplication::activeModalWidget()) { qApp->installEventFilter(this); }
  ~InputBlocker() override { qApp->removeEventFilter(this); }
  InputBlocker(const InputBlocker&) = delete;
  InputBlocker& operator=(const InputBlocker&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (isUserInput(event->type()) && !reachesABoxOpenedSince(watched, event->type())) return true;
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
  // The top-level widget an event is meant for: the system hands input to a window first.
  static QWidget* windowOf(QObject* target) {
    if (auto* widget = qobject_cast<QWidget*>(target)) return widget->window();
    if (auto* window = qobject_cast<QWindow*>(target))
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window) return top;
    return nullptr;
  }
  bool reachesABoxOpenedSince(QObject* target, QEvent::Type type) const {
    QWidget* top = windowOf(target);
    // A drop-down list or menu closes whenever the program or Qt closes it (a box that opens
    // closes them all): only a box opens one meanwhile.
    if (type == QEvent::Close && top && top->windowType() == Qt::Popup) return true;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == below_ || !top) return false;
    if (top->windowType() == Qt::Popup) return true;
    return top->isModal() && top != below_;
  }

  QPointer<QWidget> below_;
};

namespace {

// Runs `work` on a worker thread while this thread's event loop runs.
void runOnWorker(const std::function<void()>& work) {
  QEventLoop loop;
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  worker.join();
  if (failure) std::rethrow_exception(failure);
}

WorkSession* openSession = nullptr;

}  // namespace

void runBesideWindows(const std::function<void()>& work) {
  InputBlocker blocker;
  runOnWorker(work);
}

// The session's input blocker, its progress and its box. The box is made when it is to show
// and destroyed when another box opens: a hidden modal box could show itself over a question.
class WorkSession::Progress : public QObject {
 public:
  Progress(QWidget* window, const QString& caption) : window_(window), caption_(caption) {
    showTimer_.setSingleShot(true);
    showTimer_.setInterval(kShowAfterMs);
    connect(&showTimer_, &QTimer::timeout, this, [this] { showBox(); });
    qApp->installEventFilter(this);
  }
  ~Progress() override { qApp->removeEventFilter(this); }

  WorkProgress& progress() { return progress_; }

  void started() {
    running_ = true;
    if (!box_ && !showTimer_.isActive()) showTimer_.start();
  }
  void ended() { running_ = false; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->isWindow() && widget != box_ && widget->isModal()) boxesChanged();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void stageReached(const QString& stage, int percent) {
    stage_ = stage;
    percent_ = percent;
    if (box_) static_cast<WorkProgressBox*>(box_.data())->showStage(stage_, percent_);
  }
  bool otherBoxOpen() const {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget != box_ && widget->isVisible() && widget->isModal() && widget != below_) return true;
    return false;
  }
  void boxesChanged() {
    if (otherBoxOpen()) {
      showTimer_.stop();
      if (box_) {
        box_->hide();
        box_->deleteLater();
        box_ = nullptr;
      }
    } else if (!box_ && !showTimer_.isActive() && !progress_.cancelled()) {
      showTimer_.start();
    }
  }
  void showBox() {
    // Between two pieces of work the window's thread runs no event loop but a box's.
    if (!running_ || box_ || otherBoxOpen() || progress_.cancelled()) return;
    auto* box = new WorkProgressBox(window_, caption_, [this] { progress_.cancel(); });
    box->showStage(stage_, percent_);
    box_ = box;
    box->show();
    // Its keys (Escape) reach it, not the windows below, which take none.
    box_->raise();
    box_->activateWindow();
  }

 public:
  // Destroys the box at once, so that nothing of the session is left when it closes.
  void closeBox() {
    showTimer_.stop();
    delete box_.data();
  }

 private:
  QPointer<QWidget> window_;
  QString caption_;
  InputBlocker blocker_;
  QPointer<QWidget> below_ = QApplication::activeModalWidget();
  QTimer showTimer_;
  WorkProgress progress_{[this](const std::string& stage, int percent) {
    QMetaObject::invokeMethod(this, [this, text = QString::fromStdString(stage), percent] {
      stageReached(text, percent);
    }, Qt::QueuedConnection);
    if (reportHook) reportHook();
  }};
  // As a widget: the box is compared with the widgets whose events pass, also while it is destroyed.
  QPointer<QWidget> box_;
  QString stage_;
  int percent_ = 0;
  bool running_ = false;
};

WorkSession::WorkSession(QWidget* window, const QString& caption)
    : progress_(std::make_unique<Progress>(window, caption)), outer_(openSession) {
  openSession = this;
}

WorkSession::~WorkSession() {
  openSession = outer_;
  progress_->closeBox();
}

bool WorkSession::run(const std::function<void(WorkProgress&)>& work) {
  if (cancelled()) return false;
  progress_->started();
  struct Ended {
    Progress& progress;
    ~Ended() { progress.ended(); }
  } ended{*progress_};
  try {
    runOnWorker([&] { work(progress_->progress()); });
  } catch (const WorkCancelled&) {
    return false;
  }
  return true;
}

bool WorkSession::cancelled() const { return progress_->progress().cancelled(); }

WorkSession* WorkSession::current() { return openSession; }

void setReportHook(std::function<void()> hook) { reportHook = std::move(hook); }

bool runWithProgress(QWidget* window, const QString& caption, const std::function<void(WorkProgress&)>& work) {
  if (WorkSession* open = WorkSession::current()) return open->run(work);
  WorkSession session(window, caption);
  return session.run(work);
}

}  // namespace platform
