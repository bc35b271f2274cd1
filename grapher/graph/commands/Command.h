#pragma once
// An undoable edit of a graph, and the executor that performs commands and keeps them on undo
// and redo stacks of a fixed depth.

#include <deque>
#include <memory>
#include <string>

namespace graph {

class Command {
 public:
  virtual ~Command() = default;
  virtual bool CanUndo() const { return true; }
  virtual bool Undo() = 0;
  virtual bool Do() = 0;
  // The text for the Undo and Redo menu items.
  virtual std::string Describe() const = 0;
  // A summary line for a text log.
  virtual bool Log(std::string& out) const = 0;
};

class CommandExecutor {
 public:
  explicit CommandExecutor(std::size_t depth = 32) : depth_(depth) {}

  // Performs the command and keeps it when it can be undone; a new command clears redo.
  bool Execute(std::unique_ptr<Command> command);
  // False when nothing is to be undone or the command could not undo itself (it is dropped).
  bool Undo();
  // False when nothing is to be redone or the command failed (the rest of redo is dropped).
  bool Redo();
  bool GetUndoDescription(std::string& text) const;
  bool GetRedoDescription(std::string& text) const;
  // Forgets every command, for a document that is read afresh.
  void Clear();
  std::size_t UndoCount() const { return undo_.size(); }
  std::size_t RedoCount() const { return redo_.size(); }

 private:
  void Trim(std::deque<std::unique_ptr<Command>>& stack);
  std::size_t depth_;
  std::deque<std::unique_ptr<Command>> undo_;  // newest first
  std::deque<std::unique_ptr<Command>> redo_;
};

}  // namespace graph
