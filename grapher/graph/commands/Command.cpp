/*
 * Runs commands and moves them between two stacks as they are undone and redone, each command
 * having one owner at a time. A command whose undo or redo fails has already been popped, so it is
 * destroyed on return.
 */
#include "graph/commands/Command.h"

namespace graph {

// The front is the newest, so the oldest go first: at depth 32, a 33rd command pushes out the
// first.
void CommandExecutor::Trim(std::deque<std::unique_ptr<Command>>& stack) {
  while (stack.size() > depth_) stack.pop_back();
}

void CommandExecutor::Clear() {
  undo_.clear();
  redo_.clear();
}

bool CommandExecutor::Execute(std::unique_ptr<Command> command) {
  if (!command->Do() || !command->CanUndo()) return false;
  undo_.push_front(std::move(command));
  Trim(undo_);
  redo_.clear();
  return true;
}

bool CommandExecutor::Undo() {
  if (undo_.empty()) return false;
  std::unique_ptr<Command> command = std::move(undo_.front());
  undo_.pop_front();
  if (!command->Undo()) return false;
  redo_.push_front(std::move(command));
  Trim(redo_);
  return true;
}

bool CommandExecutor::Redo() {
  if (redo_.empty()) return false;
  std::unique_ptr<Command> command = std::move(redo_.front());
  redo_.pop_front();
  if (!command->Do()) {
    // The remaining commands were recorded on top of the one that failed, so they no longer fit
    // the document.
    redo_.clear();
    return false;
  }
  undo_.push_front(std::move(command));
  Trim(undo_);
  return true;
}

bool CommandExecutor::GetUndoDescription(std::string& text) const {
  if (undo_.empty()) return false;
  text = undo_.front()->Describe();
  return true;
}

bool CommandExecutor::GetRedoDescription(std::string& text) const {
  if (redo_.empty()) return false;
  text = redo_.front()->Describe();
  return true;
}

}  // namespace graph
