#include "distord/app/CalculationBesideWindow.h"

#include <QMetaObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "distord/app/ProgressBox.h"
#include "distord/core/Calculation.h"
#include "distord/core/Progress.h"
#include "dialogs/WorkBesideWindows.h"

namespace distord {
namespace {

// The progress box, made a moment after the calculation starts or after a box closes, and
// destroyed when a box opens: a modal box over a question takes its keys and clicks, so none
// is left, hidden or not, that could show itself.
class ProgressBesideBoxes {
 public:
  explicit ProgressBesideBoxes(QWidget* window) : window_(window) {
    showTimer_.setSingleShot(true);
    showTimer_.setInterval(400);  // a short calculation shows no dialog
    QObject::connect(&showTimer_, &QTimer::timeout, [this] { show(); });
    showTimer_.start();
  }

  // The calculation's progress, told from its thread.
  Progress& progress() { return progress_; }

  // Runs `task`, which opens a box, on the window's thread with no progress shown.
  void withoutProgress(const std::function<void()>& task) {
    QMetaObject::invokeMethod(&showTimer_, [&] {
      boxOpening();
      task();
      boxClosed();
    }, Qt::BlockingQueuedConnection);
  }

 private:
  void stageReached(const QString& stage, int percent) {
    stage_ = stage;
    percent_ = percent;
    if (box_) box_->showStage(stage_, percent_);
  }
  void boxOpening() {
    showTimer_.stop();
    box_.reset();
  }
  void boxClosed() {
    if (!progress_.cancelled()) showTimer_.start();
  }
  void show() {
    box_ = std::make_unique<ProgressBox>(window_, [this] { progress_.cancel(); });
    box_->showStage(stage_, percent_);
    box_->show();
  }

  QWidget* window_;
  QTimer showTimer_;
  Progress progress_{[this](const std::string& stage, int percent) {
    QMetaObject::invokeMethod(&showTimer_, [this, text = QString::fromStdString(stage), percent] {
      stageReached(text, percent);
    }, Qt::QueuedConnection);
  }};
  std::unique_ptr<ProgressBox> box_;
  QString stage_ = "Starting the calculation";
  int percent_ = 0;
};

// The prompt of the window's thread, asked from the worker: each message waits for its answer,
// with no progress box while it is open.
class WindowThreadPrompt : public platform::UserPrompt {
 public:
  WindowThreadPrompt(platform::UserPrompt& prompt, ProgressBesideBoxes& progress)
      : prompt_(prompt), progress_(progress) {}

  void tell(const std::string& text, platform::MessageIcon icon) override {
    onWindowThread([&] { prompt_.tell(text, icon); });
  }
  void tellAs(const std::string& caption, const std::string& text, platform::MessageIcon icon) override {
    onWindowThread([&] { prompt_.tellAs(caption, text, icon); });
  }
  bool askYesNo(const std::string& text, platform::MessageIcon icon) override {
    bool yes = false;
    onWindowThread([&] { yes = prompt_.askYesNo(text, icon); });
    return yes;
  }
  bool askYesNoDefaultNo(const std::string& text, platform::MessageIcon icon) override {
    bool yes = false;
    onWindowThread([&] { yes = prompt_.askYesNoDefaultNo(text, icon); });
    return yes;
  }

 private:
  void onWindowThread(const std::function<void()>& task) { progress_.withoutProgress(task); }

  platform::UserPrompt& prompt_;
  ProgressBesideBoxes& progress_;
};

}  // namespace

std::optional<std::string> calculateBesideWindow(QWidget* window, DistordOptions options, GradDatDEntry reader,
                                                 platform::UserPrompt& prompt, platform::GivenConsent outputConsent) {
  ProgressBesideBoxes shownProgress(window);
  WindowThreadPrompt workerPrompt(prompt, shownProgress);
  std::optional<std::string> report;
  platform::runBesideWindows(
      [&] { report = calculate(options, reader, workerPrompt, outputConsent, shownProgress.progress()); });
  return report;
}

}  // namespace distord
