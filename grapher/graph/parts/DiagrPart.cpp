/*
 * Provides the state and default behaviour that diagram parts share. A plain part refuses or
 * ignores the drawing and attribute operations until a subclass overrides them, while questions of
 * order and root go to the parent composite, which holds the list.
 */
#include "graph/parts/DiagrPart.h"

#include "graph/parts/DiagrComposite.h"

namespace graph {

CDiagrPart::CDiagrPart(const CDiagrPart& o)
    : GraphObject(o),
      locked_(o.locked_),
      movable_(o.movable_),
      groupLocked_(o.groupLocked_),
      name_(o.name_),
      id_(o.id_) {}

// Reading and writing share this field order, with groupLocked_ after the parent, so moving a line
// changes the stored format.
void CDiagrPart::Serialize(Archive& ar) {
  ar.Io(name_);
  ar.Io(locked_);
  ar.Io(movable_);
  ar.Io(id_);
  if (ar.IsStoring()) {
    // A parent outside what is being stored is not dragged in with the part.
    ar.WriteObject(parent_ && ar.IsStored(parent_) ? parent_ : nullptr);
  } else {
    // The parent is read as a plain reference, not as an owned object; a composite that loads this
    // part as its child then sets the link again.
    parent_ = ar.ReadReference<CDiagrComposite>();
  }
  ar.Io(groupLocked_);
}

// The defaults have different weight in a composite: false from Draw or WriteAI stops its whole
// loop, while false from a setter is ignored.
bool CDiagrPart::Draw(draw::DeviceContext&, const Scaling&, DrawingToolCache&) { return false; }
bool CDiagrPart::IsApplicable(unsigned) const { return false; }
bool CDiagrPart::IsUniform(unsigned) const { return false; }
bool CDiagrPart::SetDrawColor(const Color&) { return false; }
bool CDiagrPart::SetFillColor(const Color&) { return false; }
bool CDiagrPart::SetFillType(int) { return false; }
bool CDiagrPart::SetLineAttr(const LineAttr&) { return false; }
bool CDiagrPart::SetFont(const draw::LogFont&) { return false; }
bool CDiagrPart::SetFontSize(float) { return false; }
bool CDiagrPart::SetSymbolSize(float) { return false; }
bool CDiagrPart::SetSize(const WorldSize&) { return false; }
bool CDiagrPart::SetSymbolType(int) { return false; }
bool CDiagrPart::GetDrawColor(Color&) const { return false; }
bool CDiagrPart::GetFillColor(Color&) const { return false; }
bool CDiagrPart::GetFillType(int&) const { return false; }
bool CDiagrPart::GetLineAttr(LineAttr&) const { return false; }
bool CDiagrPart::GetFont(draw::LogFont&) const { return false; }
bool CDiagrPart::GetFontSize(float&) const { return false; }
bool CDiagrPart::GetSymbolSize(float&) const { return false; }
bool CDiagrPart::GetSize(WorldSize&) const { return false; }
bool CDiagrPart::GetSymbolType(int&) const { return false; }
void CDiagrPart::Move(float, float) {}
WorldRect CDiagrPart::GetBoundingRect() const { return WorldRect(0, 0, 0, 0); }
void CDiagrPart::CollectColors(std::vector<draw::ColorRef>&) const {}
bool CDiagrPart::WriteAI(std::string&, const Scaling&, AiExtent&) const { return false; }

CDiagrComposite* CDiagrPart::GetRoot() const {
  return parent_ ? parent_->GetRoot() : nullptr;
}

// These give false without a parent, and also when the parent's list no longer holds the part, as
// after Remove, which keeps the parent pointer.
bool CDiagrPart::MoveToTop() { return parent_ && parent_->MoveToTop(this); }
bool CDiagrPart::MoveToBottom() { return parent_ && parent_->MoveToBottom(this); }
bool CDiagrPart::MoveUp() { return parent_ && parent_->MoveUp(this); }
bool CDiagrPart::MoveDown() { return parent_ && parent_->MoveDown(this); }

}  // namespace graph
