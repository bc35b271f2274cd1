#pragma once
// The link between a view's selection and the program's modeless Properties sheet: the view
// keeps a composite "Selected Objects" over its selection (it owns the composite, not the
// objects) and hands its attributes to the sheet whenever the selection changed.

#include <memory>
#include <vector>

#include "graph/pages/AttributePage.h"

namespace graph {
class CDiagrComposite;
class CDiagrPart;
}  // namespace graph

namespace gradplot {

// The Properties sheet as the views see it.
class SelectionSheet {
 public:
  virtual ~SelectionSheet() = default;
  virtual void SetSelection(const graph::CompAttributes* attributes, graph::AttrChangeOwner* owner) = 0;
  virtual void OnViewClosing(graph::AttrChangeOwner* owner) = 0;
  virtual graph::AttrChangeOwner* Owner() const = 0;
};

class SheetLink {
 public:
  SheetLink(SelectionSheet* sheet, graph::AttrChangeOwner& owner);
  ~SheetLink();
  SheetLink(const SheetLink&) = delete;
  SheetLink& operator=(const SheetLink&) = delete;

  // Brings the sheet up to date with the selection; false when it already showed it.
  bool Update(const std::vector<graph::CDiagrPart*>& selection);

 private:
  bool SheetShowsOurs() const { return sheet_->Owner() == &owner_; }
  void DropComposite();
  SelectionSheet* sheet_;
  graph::AttrChangeOwner& owner_;
  std::unique_ptr<graph::CDiagrComposite> composite_;
};

}  // namespace gradplot
