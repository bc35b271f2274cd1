#pragma once
// How the graphing program runs long work that a window started (a project's save, open or
// import, the fits of a new graph's models): the program runs it beside its windows, which take
// no input until it ends, with a progress box whose Cancel stops it at its next report; a host
// without windows (tests, render programs) runs it at once.
#include <functional>
#include <memory>

#include "dialogs/WorkProgress.h"

namespace grapher {

// Runs `work` at once, as a host without windows does: false when it stopped at WorkCancelled,
// as it does at its first report when `cancelled` (a test's user who cancels).
inline bool RunAtOnce(const std::function<void(platform::WorkProgress&)>& work, bool cancelled = false) {
  platform::WorkProgress progress;
  if (cancelled) progress.cancel();
  try {
    work(progress);
  } catch (const platform::WorkCancelled&) {
    return false;
  }
  return true;
}

class LongWork {
 public:
  // While it lives, the pieces of work of one command share a progress box and its Cancel, and
  // the windows take no input between them either.
  class Command {
   public:
    virtual ~Command() = default;
  };

  virtual ~LongWork() = default;

  // Runs `work` and returns once it has ended: false when the user cancelled it (it then stopped
  // at a report of its progress, or did not start as its command was cancelled before).
  virtual bool RunBesideWindows(const std::function<void(platform::WorkProgress&)>& work) { return RunAtOnce(work); }
  // The scope of a command of several pieces of work; null where each runs at once.
  virtual std::unique_ptr<Command> BeginCommand() { return nullptr; }
  // Whether the user cancelled the command open now.
  virtual bool CommandCancelled() const { return false; }
};

}  // namespace grapher
