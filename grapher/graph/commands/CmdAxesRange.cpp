/*
 * Swaps whole document snapshots: Init, which must come first, keeps the rebuilt state, and Do
 * saves the current one before replacing it.
 */
#include "graph/commands/CmdAxesRange.h"

namespace graph {

bool CmdAxesRange::Init(GraphDoc* target, GraphDoc* rebuilt) {
  target_ = target;
  if (!rebuilt) return false;
  after_ = rebuilt->CreateMemento();
  return true;
}

bool CmdAxesRange::Do() {
  if (!target_ || !after_) return false;
  before_ = target_->CreateMemento();
  return target_->SetMemento(*after_);
}

bool CmdAxesRange::Undo() {
  if (!target_ || !before_ || !after_) return false;
  // Captured again, so that a redo brings back the state the graph had at this undo.
  after_ = target_->CreateMemento();
  return target_->SetMemento(*before_);
}

bool CmdAxesRange::Log(std::string& out) const {
  out += "[ChangeAxesRange]\n\n";
  return true;
}

}  // namespace graph
