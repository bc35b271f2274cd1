/*
 * Carries out edits on the parts of a graph's tree and reverses them from what each command saved.
 * A command is first given its objects, then Do and Undo alternate on the same raw pointers, so
 * the parts must outlive the command or be owned by it. Adding and deleting hand ownership back
 * and forth between tree and command, and a flag tells the destructor whether the parts are the
 * command's to free. Moving, locking and attribute changes leave the tree alone and keep old
 * values in vectors that run parallel to the objects.
 */
#include "graph/commands/GraphCommands.h"

#include <algorithm>

#include "graph/attributes/AiFormat.h"
#include "graph/legend/Legend.h"
#include "graph/objects/GrPlanar.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/parts/GrObject.h"

namespace graph {

namespace {

// Graph objects give their type name; a part that is not one, such as a plain composite, falls
// back to its own name.
std::string TypeName(const CDiagrPart* part) {
  const auto* object = dynamic_cast<const CGrObject*>(part);
  return object ? object->GetTypeName() : part->GetName();
}

}  // namespace

// The selection must be a single bar whose parent has the legend's id and exactly two children.
// The content is the composite at the tail, or else at the head, so the frame may be drawn before
// or after it. When the answer is false, frame and content are left untouched, so callers set them
// to null beforehand.
bool IsLegendFrameMove(const std::vector<CDiagrPart*>& selection, CDiagrPart*& frame, CDiagrComposite*& content) {
  if (selection.size() != 1 || !dynamic_cast<CGrBar*>(selection[0])) return false;
  CDiagrComposite* legend = selection[0]->GetParent();
  if (!legend || legend->GetId() != Legend::kCompositeId || legend->GetCount() != 2) return false;
  CDiagrComposite* found = legend->GetTailComposite();
  if (!found) found = legend->GetHeadComposite();
  if (!found || !found->IsGroupLocked()) return false;
  frame = selection[0];
  content = found;
  return true;
}

// Adding ---------------------------------------------------------------------------------------

CmdAddGraphObject::~CmdAddGraphObject() {
  // While the object is in the tree, the tree owns it; only one that was never added, or was taken
  // out by Undo, is freed here.
  if (ownsObject_) delete object_;
}

bool CmdAddGraphObject::Init(std::unique_ptr<CGrObject> object, CDiagrComposite* composite) {
  // On a second Init, an object still held outside the tree would leak once the pointer is
  // overwritten.
  if (ownsObject_) delete object_;
  object_ = object.release();
  composite_ = composite;
  ownsObject_ = true;
  return true;
}

bool CmdAddGraphObject::Do() {
  if (!object_ || !composite_) return false;
  composite_->Add(object_, true, true);
  composite_->GetRoot()->RecomputeAttributes();
  // From here the composite owns the object; leaving the flag set would delete it twice.
  ownsObject_ = false;
  return true;
}

bool CmdAddGraphObject::Undo() {
  if (!object_ || !object_->GetParent()) return false;
  // The root is looked up while the object still has its parent, because the way to it runs
  // through that parent.
  CDiagrComposite* root = object_->GetParent()->GetRoot();
  object_->GetParent()->Remove(object_);
  ownsObject_ = true;
  root->RecomputeAttributes();
  return true;
}

std::string CmdAddGraphObject::Describe() const { return "Add " + (object_ ? object_->GetTypeName() : ""); }

bool CmdAddGraphObject::Log(std::string& out) const {
  out += "[AddGraphObject] 1 object\n\n";
  return true;
}

// Deleting -------------------------------------------------------------------------------------

CmdDeleteGraphObject::~CmdDeleteGraphObject() { Release(); }

// Frees the parts only when Do was the last step. After Undo they belong to their parents again,
// and removed_ is empty.
void CmdDeleteGraphObject::Release() {
  if (!ownsObjects_) return;
  // What Do took out of the tree, each part once.
  for (const Place& place : removed_) delete place.part;
  removed_.clear();
  ownsObjects_ = false;
}

bool CmdDeleteGraphObject::SetObjects(const std::vector<CDiagrPart*>& selection) {
  Release();
  objects_.clear();
  legendContent_ = nullptr;
  for (CDiagrPart* part : selection) {
    // A part named twice is removed, restored and owned once.
    if (std::find(objects_.begin(), objects_.end(), part) != objects_.end()) continue;
    CDiagrPart* frame = nullptr;
    CDiagrComposite* content = nullptr;
    // Each part is tested as a selection of its own, so a legend frame is also recognised among
    // several selected parts.
    if (IsLegendFrameMove({part}, frame, content)) legendContent_ = content;
    objects_.push_back(part);
  }
  return true;
}

bool CmdDeleteGraphObject::Do() {
  if (objects_.empty() || !objects_.front()->GetParent()) return false;
  // Found before anything is removed, since the first object may have no parent afterwards.
  CDiagrComposite* root = objects_.front()->GetParent()->GetRoot();
  removed_.clear();
  std::vector<CDiagrPart*> parts = objects_;
  // The legend's content goes with its frame, but only once if it was selected as well. It is
  // added to the local copy, so objects_ still counts what the user chose.
  if (legendContent_ && std::find(parts.begin(), parts.end(), legendContent_) == parts.end())
    parts.push_back(legendContent_);
  for (CDiagrPart* part : parts) {
    CDiagrComposite* parent = part->GetParent();
    if (!parent) continue;
    // The index is read after the earlier removals. With children A, B, C, deleting A and B
    // records 0 and 0; Undo puts B at 0 and then A at 0, which gives A, B, C again.
    removed_.push_back({part, parent, parent->IndexOf(part)});
    parent->Remove(part);
  }
  root->RecomputeAttributes();
  ownsObjects_ = true;
  return true;
}

bool CmdDeleteGraphObject::Undo() {
  if (objects_.empty() || removed_.empty()) return false;
  // Backwards, so each index is valid again when its part goes back.
  for (auto it = removed_.rbegin(); it != removed_.rend(); ++it) it->parent->Insert(it->part, it->index);
  removed_.front().parent->GetRoot()->RecomputeAttributes();
  removed_.clear();
  // The parents own the parts again, so destroying this command must not free them.
  ownsObjects_ = false;
  return true;
}

std::string CmdDeleteGraphObject::Describe() const {
  if (objects_.size() >= 2) return "Delete Objects";
  // Tested after the count, so a legend deleted together with other parts reads "Delete Objects".
  if (legendContent_) return "Delete legend";
  return "Delete " + (objects_.empty() ? std::string() : TypeName(objects_.front()));
}

bool CmdDeleteGraphObject::Log(std::string& out) const {
  out += "[DeleteGraphObject]: " + std::to_string(objects_.size()) + " objects(s)\n\n";
  return true;
}

// Moving ---------------------------------------------------------------------------------------

bool CmdMoveGraphObject::SetObjects(const std::vector<CDiagrPart*>& selection, float dx, float dy) {
  objects_.clear();
  positions_.clear();
  movedFlags_.clear();
  dx_ = dx;
  dy_ = dy;
  for (CDiagrPart* part : selection) {
    const auto* object = dynamic_cast<const CGrObject*>(part);
    objects_.push_back(part);
    // Parts that are not graph objects get a placeholder position and flag, so that one index fits
    // all three vectors; Undo skips these entries by the same cast.
    positions_.push_back(object ? object->position : Position());
    movedFlags_.push_back(object ? object->GetMovedFlag() : -1);
  }
  return true;
}

bool CmdMoveGraphObject::Do() {
  CDiagrPart* frame = nullptr;
  movedContent_ = nullptr;
  // Decided anew on each Do, so the lock as it stands at that moment says whether the content
  // moves along. movedContent_ keeps the outcome for Undo.
  if (IsLegendFrameMove(objects_, frame, movedContent_)) {
    frame->Move(dx_, dy_);
    movedContent_->Move(dx_, dy_);
    return true;
  }
  for (CDiagrPart* part : objects_) part->Move(dx_, dy_);
  return true;
}

bool CmdMoveGraphObject::Undo() {
  if (objects_.empty()) return false;
  // Each part moves back by what it moved (a polyline moves its points, not its position); the
  // saved position and flag then undo any rounding and the flag the move set. The legend's
  // content goes back when this move took it along, whatever its lock says now.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    objects_[i]->Move(-dx_, -dy_);
    if (auto* object = dynamic_cast<CGrObject*>(objects_[i])) {
      object->position = positions_[i];
      object->SetMovedFlag(movedFlags_[i] == 1);
    }
  }
  if (movedContent_) movedContent_->Move(-dx_, -dy_);
  return true;
}

std::string CmdMoveGraphObject::Describe() const {
  if (objects_.size() >= 2) return "Move Objects";
  return "Move " + (objects_.empty() ? std::string() : TypeName(objects_.front()));
}

bool CmdMoveGraphObject::Log(std::string& out) const {
  out += "[MoveGraphObject]: " + std::to_string(objects_.size()) + " objects(s) moved by [" + Fixed(dx_, 6) + "," +
         Fixed(dy_, 6) + "]\n\n";
  return true;
}

// Locking ---------------------------------------------------------------------------------------

bool CmdLockGraphObject::SetObjects(const std::vector<CGrObject*>& selection) {
  objects_ = selection;
  wasLocked_.clear();
  for (const CGrObject* object : objects_) wasLocked_.push_back(object->IsLocked());
  // An empty selection gives false, and so does Do, which keeps an empty step off the undo stack.
  return !objects_.empty();
}

bool CmdLockGraphObject::Do() {
  for (CGrObject* object : objects_) object->SetLocked(true);
  return !objects_.empty();
}

bool CmdLockGraphObject::Undo() {
  // Each object gets its own earlier state, so one that was locked before the command stays
  // locked.
  for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->SetLocked(wasLocked_[i]);
  return !objects_.empty();
}

std::string CmdLockGraphObject::Describe() const {
  if (objects_.size() >= 2) return "Lock Objects";
  return "Lock " + (objects_.empty() ? std::string() : TypeName(objects_.front()));
}

bool CmdLockGraphObject::Log(std::string& out) const {
  out += "[LockGraphObject]: " + std::to_string(objects_.size()) + " object(s)\n\n";
  return true;
}

// Attribute changes ----------------------------------------------------------------------------

bool CmdAttrChange::SetObjects(const std::vector<CGrObject*>& selection) {
  // Only a repeated call clears the mask, so attributes set before the first selection are kept.
  if (!objects_.empty()) {
    objects_.clear();
    saved_.clear();
    newAttributes_.mask = 0;
  }
  for (CGrObject* object : selection) {
    objects_.push_back(object);
    saved_.push_back(object->attributes);
  }
  return true;
}

void CmdAttrChange::Note(unsigned bit, unsigned partner, const char* name) {
  const unsigned before = newAttributes_.mask;
  // The name stays specific for the first attribute or when only its partner was set before. Font
  // and then font size reads "Change Typeface"; draw colour and then font size reads "Change
  // Attributes".
  description_ = before == 0 || (partner != 0 && before == partner) ? name : "Change Attributes";
  newAttributes_.mask |= bit;
}

void CmdAttrChange::SetDrawColor(const Color& c) {
  newAttributes_.drawColor = c;
  Note(kAttrDrawColor, 0, "Set Draw Color");
}
void CmdAttrChange::SetFillColor(const Color& c) {
  newAttributes_.fillColor = c;
  Note(kAttrFillColor, kAttrFillType, "Set Fill Attributes");
}
void CmdAttrChange::SetFillType(int fillType) {
  newAttributes_.fillType = fillType;
  Note(kAttrFillType, kAttrFillColor, "Set Fill Attributes");
}
void CmdAttrChange::SetLineAttr(const LineAttr& line) {
  newAttributes_.lineAttr = line;
  Note(kAttrLine, 0, "Set Line Style");
}
void CmdAttrChange::SetFont(const draw::LogFont& font) {
  ObjectAttributes::CopyFontAttributes(newAttributes_.font, font);
  Note(kAttrFont, kAttrFontSize, "Change Typeface");
}
void CmdAttrChange::SetFontSize(float size) {
  newAttributes_.fontSize = size;
  Note(kAttrFontSize, kAttrFont, "Change Typeface");
}
void CmdAttrChange::SetSymbolType(int type) {
  newAttributes_.symbolType = type;
  Note(kAttrSymbolType, kAttrSymbolSize, "Change Symbol");
}
void CmdAttrChange::SetSymbolSize(float size) {
  newAttributes_.symbolSize = size;
  Note(kAttrSymbolSize, kAttrSymbolType, "Change Symbol");
}

bool CmdAttrChange::Do() {
  const unsigned bits = newAttributes_.mask;
  bool changed = false;
  for (CGrObject* object : objects_) {
    const ObjectAttributes before = object->attributes;
    object->TakeAttributes(newAttributes_, bits);
    // Only attributes the object has are compared, plus its fill colour even when that was not
    // requested, so a side effect on it counts as a change. If touched has two bits and only one
    // compares equal, the object has changed.
    const unsigned touched = object->attributes.mask & (bits | kAttrFillColor);
    changed = changed || (object->attributes.CompareMasked(before) & touched) != touched;
  }
  // A change that leaves every object as it was is no edit: it makes no undo step.
  return changed;
}

bool CmdAttrChange::Undo() {
  if (objects_.empty()) return false;
  // The whole attribute set is put back, not just the requested bits, so anything else
  // TakeAttributes altered is restored too.
  for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->attributes = saved_[i];
  return true;
}

bool CmdAttrChange::Log(std::string& out) const {
  out += "[AttrChange]: " + std::to_string(objects_.size()) + " object(s)\n  Attributes:";
  const std::pair<unsigned, const char*> names[] = {
      {kAttrDrawColor, " DrawCol"}, {kAttrFillColor, " FillCol"},  {kAttrFillType, " FillType"},
      {kAttrFont, " FontStyle"},    {kAttrFontSize, " FontSize"},  {kAttrLine, " LineStyle"},
      {kAttrSymbolType, " SymbType"}, {kAttrSymbolSize, " SymbSize"}};
  for (const auto& [bit, name] : names)
    if (newAttributes_.mask & bit) out += name;
  out += "\n\n";
  return true;
}

}  // namespace graph
