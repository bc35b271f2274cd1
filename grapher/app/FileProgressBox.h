#pragma once
// The progress box of a long save or open of a project: it appears only once the work has run
// for a moment, so short saves do not flash a window, and it blocks the windows' input while it
// shows.
#include <QDialog>
#include <QElapsedTimer>
#include <chrono>
#include <memory>

#include "project/document/ProjectShell.h"

class QLabel;
class QProgressBar;

namespace gradplot {

class FileProgressBox final : public QDialog, public grapher::FileProgress {
 public:
  static constexpr std::chrono::milliseconds kShowAfter{400};

  FileProgressBox(const QString& text, QWidget* parent, std::chrono::milliseconds showAfter = kShowAfter);
  // Moves the bar and, while the work runs in the UI thread, lets the windows repaint (the
  // user's input waits).
  void Update(std::uint64_t done, std::uint64_t total) override;

 protected:
  void reject() override {}  // the work cannot be stopped half-way

 private:
  QProgressBar* bar_;
  QElapsedTimer running_;
  std::chrono::milliseconds showAfter_;
};

}  // namespace gradplot
