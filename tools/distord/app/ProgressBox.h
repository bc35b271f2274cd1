#pragma once
// The calculation's progress box: its stage, the share of it done and Cancel. Cancel, Escape and
// closing the box each cancel; the box shows and hides only when told, with no timers of its own.
#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;

namespace distord {

class ProgressBox : public QDialog {
  Q_OBJECT
 public:
  ProgressBox(QWidget* window, std::function<void()> onCancel);

  void showStage(const QString& stage, int percent);

 private:
  QLabel* stage_;
  QProgressBar* bar_;
};

}  // namespace distord
