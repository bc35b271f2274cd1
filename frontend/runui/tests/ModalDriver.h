#pragma once
// Answers the modal windows of a test as they come up, one handler call per window; the boxes
// that only show progress are left to their work.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace runuitest {

class ModalDriver {
 public:
  explicit ModalDriver(std::function<void(QWidget*)> handle) : handle_(std::move(handle)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      // A progress box asks nothing: answering it would cancel the work it shows.
      if (!modal || modal == last_ || !modal->isVisible() || modal->inherits("gradwin::runui::ProgressWindow") ||
          modal->inherits("platform::WorkProgressBox"))
        return;
      last_ = modal;
      handle_(modal);
    });
    timer_.start(10);
  }

 private:
  std::function<void(QWidget*)> handle_;
  QPointer<QWidget> last_;
  QTimer timer_;
};

}  // namespace runuitest
