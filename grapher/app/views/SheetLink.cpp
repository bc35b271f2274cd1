/*
 * Hands the sheet the attributes of a composite built over the view's selection, and rebuilds it
 * only when the selection or the sheet's owner changed. On destruction the sheet is told before
 * the composite goes.
 */
#include "app/views/SheetLink.h"

#include "graph/parts/DiagrComposite.h"

namespace gradplot {

SheetLink::SheetLink(SelectionSheet* sheet, graph::AttrChangeOwner& owner) : sheet_(sheet), owner_(owner) {}

SheetLink::~SheetLink() {
  if (sheet_) sheet_->OnViewClosing(&owner_);
  DropComposite();
}

void SheetLink::DropComposite() {
  // The composite lists the selection without owning it.
  if (composite_) composite_->RemoveAll();
  composite_.reset();
}

bool SheetLink::Update(const std::vector<graph::CDiagrPart*>& selection) {
  if (!sheet_) return false;
  if (composite_ && composite_->IsSameSelection(selection) && SheetShowsOurs()) return false;
  // Nothing is shown and nothing is selected; only a sheet held by another owner still has to be
  // cleared.
  if (!composite_ && selection.empty() && (!sheet_->Owner() || SheetShowsOurs())) return false;
  DropComposite();
  if (!selection.empty()) composite_ = std::make_unique<graph::CDiagrComposite>("Selected Objects", selection);
  sheet_->SetSelection(composite_ ? &composite_->Attributes() : nullptr, &owner_);
  return true;
}

}  // namespace gradplot
