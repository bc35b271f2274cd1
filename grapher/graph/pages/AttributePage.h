#pragma once
// What the attribute pages share: the record they show with its uniform mask, the changed flag,
// and the view whose selection a change goes to.

#include <optional>
#include <string>

#include "graph/attributes/CompAttributes.h"
#include "graph/commands/GraphCommands.h"

namespace graph {

// The view that owns the selection shown in the Properties sheet: a change of the sheet's pages
// becomes one pending command, executed (one undo step) when the sheet commits it.
class AttrChangeOwner {
 public:
  virtual ~AttrChangeOwner() = default;
  // Makes the pending command for the view's selection; null when there is none.
  virtual CmdAttrChange* BeginAttrChange() = 0;
  virtual CmdAttrChange* PendingAttrChange() = 0;
  virtual void CommitAttrChange() = 0;
};

class AttributePage {
 public:
  virtual ~AttributePage() = default;
  // Shows a record; null shows every attribute as mixed. Earlier edits are discarded.
  void SetAttributes(const CompAttributes* record) {
    changed = false;
    Load(record ? *record : MixedRecord(), record ? record->uniform : 0u);
  }
  // Hands the changed, non-mixed values to the pending command.
  virtual void Apply(CmdAttrChange& command) = 0;
  // Writes the changed, non-mixed values into a record; clears the changed flag.
  virtual void Update(ObjectAttributes& record) = 0;
  // A message when an edit cannot be taken; the page keeps the focus then.
  virtual std::optional<std::string> Validate() const { return std::nullopt; }

  bool changed = false;

 protected:
  virtual void Load(const ObjectAttributes& record, unsigned uniform) = 0;

 private:
  static const CompAttributes& MixedRecord() {
    static const CompAttributes none;
    return none;
  }
};

}  // namespace graph
