#pragma once
// Changing the range of the axes: the graph takes the diagrams the project rebuilt with the new
// range, and undo gives back the diagrams it had.

#include <memory>

#include "graph/commands/Command.h"
#include "graph/document/GraphDoc.h"

namespace graph {

class CCmdAxesRange final : public CCommand {
 public:
  // The after-state is taken from the rebuilt document, which the caller then closes.
  bool Init(CGraphDoc* target, CGraphDoc* rebuilt);
  bool Do() override;
  bool Undo() override;
  std::string Describe() const override { return "Change range of axes"; }
  bool Log(std::string& out) const override;

 private:
  CGraphDoc* target_ = nullptr;
  std::unique_ptr<CGraphDoc::Memento> before_;
  std::unique_ptr<CGraphDoc::Memento> after_;
};

}  // namespace graph
