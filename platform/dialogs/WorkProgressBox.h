#pragma once
// The progress box of a long piece of work: its stage, the share of it done and Cancel. Cancel,
// Escape and closing the box each cancel once; the box then says that the work is stopping and
// stays until the work ends, so that the windows, which take no input meanwhile, never look idle.
#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace platform {

class WorkProgressBox : public QDialog {
  Q_OBJECT
 public:
  WorkProgressBox(QWidget* window, const QString& caption, std::function<void()> onCancel);

  void showStage(const QString& stage, int percent);
  QString stage() const;
  bool stopping() const { return stopping_; }

  void reject() override;
  // It has nothing to accept: only the work's end closes it.
  void accept() override {}

 private:
  QLabel* stage_;
  QProgressBar* bar_;
  QPushButton* cancel_;
  std::function<void()> onCancel_;
  bool stopping_ = false;
};

}  // namespace platform
