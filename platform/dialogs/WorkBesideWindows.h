#pragma once
// Long work run on a worker thread while the window's thread keeps the windows painting and
// answers the work's requests (its questions, its progress box). The one rule of every long piece
// of work started from a window: until it ends, the user's input reaches only the modal boxes
// opened over the windows after it started, never the windows below (a second click on the
// command, a control changed under the running work, a close); no progress box covers a question.
#include <QString>
#include <functional>
#include <memory>

#include "dialogs/WorkProgress.h"

class QWidget;

namespace platform {

// Returns once `work` has run on a worker thread; the caller's event loop runs meanwhile. An
// exception of the work is thrown again here, on the window's thread.
void runBesideWindows(const std::function<void()>& work);

// A command that runs one or more pieces of work beside the windows, with questions and window
// work between them: while it lives the windows take input as runBesideWindows lets them, and
// each piece of work runs on a worker thread with a progress box. The box shows a moment after
// the first piece starts (a short command shows none) and stays between pieces, but goes while
// any other box is open over the windows, to come back a moment after the last one closes.
// Cancel, Escape or closing the box cancels the session: the running piece stops at its next
// report and no further piece runs.
class WorkSession {
 public:
  WorkSession(QWidget* window, const QString& caption);
  ~WorkSession();
  WorkSession(const WorkSession&) = delete;
  WorkSession& operator=(const WorkSession&) = delete;

  // Runs `work` on a worker thread and returns once it has ended: true when it ran to its end,
  // false when it stopped at WorkCancelled or the session was cancelled before it. Any other
  // exception of the work is thrown again here.
  bool run(const std::function<void(WorkProgress&)>& work);
  bool cancelled() const;

  // The session opened last and still open, or null.
  static WorkSession* current();

 private:
  class Progress;
  std::unique_ptr<Progress> progress_;
  WorkSession* outer_;
};

// One piece of work in the session open (a command's), or else in a session of its own over
// `window`: as WorkSession::run.
bool runWithProgress(QWidget* window, const QString& caption, const std::function<void(WorkProgress&)>& work);

// Called on the work's thread at each new stage or percent that a piece of work of a session
// reports, once the box has been told of it; none in the programs. A test of what happens while
// work runs holds the work there until it has acted, so that the work lasts as long as the test
// needs whatever the speed of the build. Set it only while no work runs.
void setReportHook(std::function<void()> hook);

}  // namespace platform
