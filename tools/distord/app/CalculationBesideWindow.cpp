#include "distord/app/CalculationBesideWindow.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QProgressDialog>
#include <QTimer>
#include <functional>
#include <limits>
#include <thread>

#include "distord/core/Calculation.h"
#include "distord/core/Progress.h"

namespace distord {
namespace {

// The progress dialog, shown a moment after the calculation starts or after a box closes, and
// hidden while a box is open: a modal dialog over a box would take its keys and buttons.
class ProgressBesideBoxes {
 public:
  explicit ProgressBesideBoxes(QWidget* window) : dialog_("Starting the calculation", "Cancel", 0, 100, window) {
    dialog_.setWindowTitle("Distord");
    dialog_.setWindowModality(Qt::WindowModal);
    dialog_.setAutoReset(false);
    dialog_.setAutoClose(false);
    dialog_.setMinimumDuration(std::numeric_limits<int>::max());  // shown by showTimer_ alone
    showTimer_.setSingleShot(true);
    showTimer_.setInterval(400);  // a short calculation shows no dialog
    QObject::connect(&showTimer_, &QTimer::timeout, &dialog_, &QWidget::show);
    showTimer_.start();
  }

  QProgressDialog& dialog() { return dialog_; }

  void boxOpening() {
    showTimer_.stop();
    dialog_.hide();
  }
  void boxClosed() {
    if (!dialog_.wasCanceled()) showTimer_.start();
  }

 private:
  QProgressDialog dialog_;
  QTimer showTimer_;
};

// The prompt of the window's thread, asked from the worker: each message waits for its answer,
// with no progress shown over it.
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
  void onWindowThread(const std::function<void()>& task) {
    QMetaObject::invokeMethod(&progress_.dialog(), [&] {
      progress_.boxOpening();
      task();
      progress_.boxClosed();
    }, Qt::BlockingQueuedConnection);
  }

  platform::UserPrompt& prompt_;
  ProgressBesideBoxes& progress_;
};

}  // namespace

std::optional<std::string> calculateBesideWindow(QWidget* window, const DistordOptions& options, GradDatDEntry reader,
                                                 platform::UserPrompt& prompt, const platform::GivenConsent& outputConsent) {
  ProgressBesideBoxes shownProgress(window);
  QProgressDialog& progressDialog = shownProgress.dialog();
  Progress progress([&progressDialog](const std::string& stage, int percent) {
    QMetaObject::invokeMethod(&progressDialog, [&progressDialog, text = QString::fromStdString(stage), percent] {
      progressDialog.setLabelText(text);
      progressDialog.setValue(percent);
    }, Qt::QueuedConnection);
  });
  QObject::connect(&progressDialog, &QProgressDialog::canceled, [&progress] { progress.cancel(); });

  WindowThreadPrompt workerPrompt(prompt, shownProgress);
  QEventLoop loop;
  std::optional<std::string> report;
  std::thread worker([&] {
    report = calculate(options, reader, workerPrompt, outputConsent, progress);
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  worker.join();
  return report;
}

}  // namespace distord
