#pragma once
// Changing the range of the axes: the graph takes the diagrams the project rebuilt with the new
// range, and undo gives back the diagrams it had.

#include <memory>

#include "graph/commands/Command.h"
#include "graph/document/GraphDoc.h"

namespace graph {

class CmdAxesRange final : public Command {
 public:
  // The after-state is taken from the rebuilt document, which the caller then closes.
  bool Init(GraphDoc* target, GraphDoc* rebuilt);
  bool Do() override;
  bool Undo() override;
  std::string Describe() const override { return "Change range of axes"; }
  bool Log(std::string& out) const override;

 private:
  GraphDoc* target_ = nullptr;
  std::unique_ptr<GraphDoc::Memento> before_;
  std::unique_ptr<GraphDoc::Memento> after_;
};

}  // namespace graph
