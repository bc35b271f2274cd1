/*
 * Supplies the defaults that parts of the object tree share. It stores the common fields with a
 * link to the parent, declines attribute and drawing requests by returning false, and forwards
 * stacking changes to the parent composite, which holds the order. Derived parts override only the
 * operations they support.
 */
#include "graph/parts/diagrpart.h"

#include "graph/parts/DiagrComposite.h"

namespace graph {

// The parent is left out of the list, so a copy does not join the source's composite. The id is
// copied, so both carry the same one until SetId is called.
CDiagrPart::CDiagrPart(const CDiagrPart& o)
    : CObject(o),
      locked_(o.locked_),
      movable_(o.movable_),
      groupLocked_(o.groupLocked_),
      name_(o.name_),
      id_(o.id_) {}

void CDiagrPart::Serialize(Archive& ar) {
  ar.Io(name_);
  ar.Io(locked_);
  ar.Io(movable_);
  ar.Io(id_);
  if (ar.IsStoring()) {
    // A parent outside what is being stored is not dragged in with the part.
    ar.WriteObject(parent_ && ar.IsStored(parent_) ? parent_ : nullptr);
  } else {
    parent_ = ar.ReadReference<CDiagrComposite>();
  }
  // Follows the parent reference in both directions; moving it would break the stored layout.
  ar.Io(groupLocked_);
}

// From here on, a false result means the request does not apply, and output parameters stay
// untouched.
bool CDiagrPart::Draw(draw::DeviceContext&, const CScaling&, CGdiCache&) { return false; }
bool CDiagrPart::IsApplicable(unsigned) const { return false; }
bool CDiagrPart::IsUniform(unsigned) const { return false; }
bool CDiagrPart::SetDrawColor(const CColor&) { return false; }
bool CDiagrPart::SetFillColor(const CColor&) { return false; }
bool CDiagrPart::SetFillType(int) { return false; }
bool CDiagrPart::SetLineAttr(const CLineAttr&) { return false; }
bool CDiagrPart::SetFont(const draw::LogFont&) { return false; }
bool CDiagrPart::SetFontSize(float) { return false; }
bool CDiagrPart::SetSymbolSize(float) { return false; }
bool CDiagrPart::SetSize(const CSize1&) { return false; }
bool CDiagrPart::SetSymbolType(int) { return false; }
bool CDiagrPart::GetDrawColor(CColor&) const { return false; }
bool CDiagrPart::GetFillColor(CColor&) const { return false; }
bool CDiagrPart::GetFillType(int&) const { return false; }
bool CDiagrPart::GetLineAttr(CLineAttr&) const { return false; }
bool CDiagrPart::GetFont(draw::LogFont&) const { return false; }
bool CDiagrPart::GetFontSize(float&) const { return false; }
bool CDiagrPart::GetSymbolSize(float&) const { return false; }
bool CDiagrPart::GetSize(CSize1&) const { return false; }
bool CDiagrPart::GetSymbolType(int&) const { return false; }
void CDiagrPart::Move(float, float) {}
CRect1 CDiagrPart::GetBoundingRect() const { return CRect1(0, 0, 0, 0); }
void CDiagrPart::CollectColors(std::vector<draw::ColorRef>&) const {}
bool CDiagrPart::WriteAI(std::string&, const CScaling&, CRect1&) const { return false; }

// Climbs parent by parent. This body alone would end in null at the top, so a non-null root has to
// come from a composite's own GetRoot.
CDiagrComposite* CDiagrPart::GetRoot() const {
  return parent_ ? parent_->GetRoot() : nullptr;
}

// A part without a parent has no siblings to be ordered among, so these four return false.
bool CDiagrPart::MoveToTop() { return parent_ && parent_->MoveToTop(this); }
bool CDiagrPart::MoveToBottom() { return parent_ && parent_->MoveToBottom(this); }
bool CDiagrPart::MoveUp() { return parent_ && parent_->MoveUp(this); }
bool CDiagrPart::MoveDown() { return parent_ && parent_->MoveDown(this); }

}  // namespace graph
