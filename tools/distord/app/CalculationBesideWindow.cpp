#include "distord/app/CalculationBesideWindow.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QProgressDialog>
#include <functional>
#include <thread>

#include "distord/core/Calculation.h"
#include "distord/core/Progress.h"

namespace distord {
namespace {

// The prompt of the window's thread, asked from the worker: each message waits for its answer.
class WindowThreadPrompt : public platform::UserPrompt {
 public:
  WindowThreadPrompt(platform::UserPrompt& prompt, QObject* windowThreadObject)
      : prompt_(prompt), object_(windowThreadObject) {}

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
    QMetaObject::invokeMethod(object_, task, Qt::BlockingQueuedConnection);
  }

  platform::UserPrompt& prompt_;
  QObject* object_;
};

}  // namespace

std::optional<std::string> calculateBesideWindow(QWidget* window, const DistordOptions& options, GradDatDEntry reader,
                                                 platform::UserPrompt& prompt, const platform::GivenConsent& outputConsent) {
  QProgressDialog progressDialog("Starting the calculation", "Cancel", 0, 100, window);
  progressDialog.setWindowTitle("Distord");
  progressDialog.setWindowModality(Qt::WindowModal);
  progressDialog.setAutoReset(false);
  progressDialog.setAutoClose(false);
  progressDialog.setMinimumDuration(400);  // a short calculation shows no dialog

  Progress progress([&progressDialog](const std::string& stage, int percent) {
    QMetaObject::invokeMethod(&progressDialog, [&progressDialog, text = QString::fromStdString(stage), percent] {
      progressDialog.setLabelText(text);
      progressDialog.setValue(percent);
    }, Qt::QueuedConnection);
  });
  QObject::connect(&progressDialog, &QProgressDialog::canceled, [&progress] { progress.cancel(); });

  WindowThreadPrompt workerPrompt(prompt, &progressDialog);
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
