/*
 * Manages an ordered tree of diagram parts and a cached summary of their attributes. Work takes
 * two routes: loops over children_ that let nested composites recurse through their own overrides,
 * and ForEachLeaf, which hands the leaf objects to a lambda for hit tests, selections and flags.
 * Add merges a part into the summary, but Insert, Remove and DetachById leave the summary alone,
 * so RecomputeAttributes has to run after them when the masks matter. Unlinking also leaves the
 * part's parent pointer as it was.
 */
#include "graph/parts/DiagrComposite.h"

#include <algorithm>

#include "graph/parts/GrObject.h"

namespace graph {

CDiagrComposite::CDiagrComposite(const std::string& name, int id) {
  SetName(name);
  SetId(id);
}

// With ownsChildren_ false the destructor deletes nothing, and setParent false keeps each part's
// link to its real composite. The parts still feed the summary, so a selection can be edited like
// a group.
CDiagrComposite::CDiagrComposite(const std::string& name, const std::vector<CDiagrPart*>& parts)
    : ownsChildren_(false) {
  SetName(name);
  for (CDiagrPart* part : parts) Add(part, true, false);
}

// The copy is deep and owns its clones even when the source only lists a selection, because
// ownsChildren_ starts as true here. Each child must yield a real clone: Add dereferences it, and
// the base class Clone returns null.
CDiagrComposite::CDiagrComposite(const CDiagrComposite& o) : CDiagrPart(o), attributes_(o.attributes_) {
  for (const CDiagrPart* child : o.children_) Add(child->Clone().release(), true, true);
}

// Deleting a child does not unlink it from its parent, so a part destroyed elsewhere must be
// removed from this list first or it would be deleted twice.
CDiagrComposite::~CDiagrComposite() {
  if (ownsChildren_)
    for (CDiagrPart* child : children_) delete child;
}

// The stream order is base fields, child count, children, then the summary; reading and writing
// must keep the same order. On loading, the summary comes from the archive and is not rebuilt from
// the children.
void CDiagrComposite::Serialize(Archive& ar) {
  CDiagrPart::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteListCount(static_cast<std::uint32_t>(children_.size()));
    for (const CDiagrPart* child : children_) ar.WriteObject(child);
  } else {
    const std::size_t n = ar.ReadListCount(2);
    for (std::size_t i = 0; i < n; ++i) {
      std::unique_ptr<CDiagrPart> child = ar.ReadOwned<CDiagrPart>();
      if (!child) throw ArchiveError("empty entry in a composite");
      // Overrides whatever parent reference the child read for itself, so the link always matches
      // the list that holds the child.
      child->SetParent(this);
      children_.push_back(child.release());
    }
  }
  attributes_.Serialize(ar);
}

std::unique_ptr<CDiagrPart> CDiagrComposite::Clone() const {
  return std::make_unique<CDiagrComposite>(*this);
}

// The first child that returns false ends the drawing, and later children stay undrawn. A part
// that keeps the base class Draw has this effect.
bool CDiagrComposite::Draw(draw::DeviceContext& dc, const Scaling& scaling, DrawingToolCache& cache) {
  for (CDiagrPart* child : children_)
    if (!child->Draw(dc, scaling, cache)) return false;
  return true;
}

// The children's own results are ignored, so a mixed group succeeds even if some children refuse
// the attribute. The setters below store the new value in the summary only after this returns
// true.
template <typename Set>
bool CDiagrComposite::SetOnChildren(unsigned bit, Set set) {
  if (!(attributes_.mask & bit) || children_.empty()) return false;
  for (CDiagrPart* child : children_) set(*child);
  return true;
}

bool CDiagrComposite::SetDrawColor(const Color& c) {
  if (!SetOnChildren(kAttrDrawColor, [&](CDiagrPart& p) { p.SetDrawColor(c); })) return false;
  attributes_.drawColor = c;
  return true;
}
bool CDiagrComposite::SetFillColor(const Color& c) {
  if (!SetOnChildren(kAttrFillColor, [&](CDiagrPart& p) { p.SetFillColor(c); })) return false;
  attributes_.fillColor = c;
  return true;
}
bool CDiagrComposite::SetFillType(int v) {
  if (!SetOnChildren(kAttrFillType, [&](CDiagrPart& p) { p.SetFillType(v); })) return false;
  attributes_.fillType = v;
  return true;
}
bool CDiagrComposite::SetLineAttr(const LineAttr& v) {
  if (!SetOnChildren(kAttrLine, [&](CDiagrPart& p) { p.SetLineAttr(v); })) return false;
  attributes_.lineAttr = v;
  return true;
}
bool CDiagrComposite::SetFont(const draw::LogFont& v) {
  if (!SetOnChildren(kAttrFont, [&](CDiagrPart& p) { p.SetFont(v); })) return false;
  ObjectAttributes::CopyFontAttributes(attributes_.font, v);
  return true;
}
bool CDiagrComposite::SetFontSize(float v) {
  if (!SetOnChildren(kAttrFontSize, [&](CDiagrPart& p) { p.SetFontSize(v); })) return false;
  attributes_.fontSize = v;
  return true;
}
bool CDiagrComposite::SetSymbolSize(float v) {
  if (!SetOnChildren(kAttrSymbolSize, [&](CDiagrPart& p) { p.SetSymbolSize(v); })) return false;
  attributes_.symbolSize = v;
  return true;
}
bool CDiagrComposite::SetSize(const WorldSize& v) {
  if (!SetOnChildren(kAttrSize, [&](CDiagrPart& p) { p.SetSize(v); })) return false;
  attributes_.size = v;
  return true;
}
bool CDiagrComposite::SetSymbolType(int v) {
  if (!SetOnChildren(kAttrSymbolType, [&](CDiagrPart& p) { p.SetSymbolType(v); })) return false;
  attributes_.symbolType = v;
  return true;
}

namespace {
// A value the whole group shares: the bit in both the mask and the uniform mask.
template <typename T>
bool Shared(const CompAttributes& a, unsigned bit, const T& value, T& out) {
  // A mask bit without the uniform bit means the attribute applies but has no common value. On
  // false, out is left untouched, so callers must test the result before using it.
  if (!(a.mask & bit) || !(a.uniform & bit)) return false;
  out = value;
  return true;
}
}  // namespace

bool CDiagrComposite::GetDrawColor(Color& out) const { return Shared(attributes_, kAttrDrawColor, attributes_.drawColor, out); }
bool CDiagrComposite::GetFillColor(Color& out) const { return Shared(attributes_, kAttrFillColor, attributes_.fillColor, out); }
bool CDiagrComposite::GetFillType(int& out) const { return Shared(attributes_, kAttrFillType, attributes_.fillType, out); }
bool CDiagrComposite::GetLineAttr(LineAttr& out) const { return Shared(attributes_, kAttrLine, attributes_.lineAttr, out); }
bool CDiagrComposite::GetFont(draw::LogFont& out) const { return Shared(attributes_, kAttrFont, attributes_.font, out); }
bool CDiagrComposite::GetFontSize(float& out) const { return Shared(attributes_, kAttrFontSize, attributes_.fontSize, out); }
bool CDiagrComposite::GetSymbolSize(float& out) const { return Shared(attributes_, kAttrSymbolSize, attributes_.symbolSize, out); }
bool CDiagrComposite::GetSize(WorldSize& out) const { return Shared(attributes_, kAttrSize, attributes_.size, out); }
bool CDiagrComposite::GetSymbolType(int& out) const { return Shared(attributes_, kAttrSymbolType, attributes_.symbolType, out); }

void CDiagrComposite::Move(float dx, float dy) {
  for (CDiagrPart* child : children_) child->Move(dx, dy);
}

WorldRect CDiagrComposite::GetBoundingRect() const {
  // The children's own extent; the origin counts only for a composite with nothing in it.
  if (children_.empty()) return WorldRect(0, 0, 0, 0);
  // Starting from a child instead of an empty rectangle keeps (0, 0) from stretching the extent.
  // The loop visits this first child again, which does not alter the result.
  WorldRect r = children_.front()->GetBoundingRect();
  for (const CDiagrPart* child : children_) r.Union(child->GetBoundingRect());
  return r;
}

void CDiagrComposite::CollectColors(std::vector<draw::ColorRef>& colours) const {
  for (const CDiagrPart* child : children_) child->CollectColors(colours);
}

// The "u" and "U" operators bracket the children as one Illustrator group. If a child fails, the
// text already appended stays in out without its closing "U", so the caller has to discard it.
bool CDiagrComposite::WriteAI(std::string& out, const Scaling& scaling, AiExtent& bounds) const {
  out += "\n u\n% " + GetName() + "\n";
  for (const CDiagrPart* child : children_)
    if (!child->WriteAI(out, scaling, bounds)) return false;
  out += " U\n% END OF " + GetName() + "\n";
  return true;
}

// A nested composite contributes its ready summary, not its leaves one by one, so that summary
// must be current beforehand. A part that is neither a composite nor a CGrObject contributes
// nothing.
void CDiagrComposite::MergeAttributesOf(const CDiagrPart& part) {
  if (const auto* composite = dynamic_cast<const CDiagrComposite*>(&part))
    attributes_.MergeComposite(composite->attributes_);
  else if (const auto* object = dynamic_cast<const CGrObject*>(&part))
    attributes_.Merge(object->attributes);
}

// The part must not be null and is not checked for being in the list already. Merging only adds to
// the summary; taking the part out later does not undo it.
bool CDiagrComposite::Add(CDiagrPart* part, bool atTail, bool setParent) {
  MergeAttributesOf(*part);
  children_.insert(atTail ? children_.end() : children_.begin(), part);
  if (setParent) part->SetParent(this);
  return true;
}

// Looks through its own list before descending. Neither the part's parent pointer nor the
// summaries along the path are updated.
bool CDiagrComposite::Remove(CDiagrPart* part) {
  if (const auto it = std::find(children_.begin(), children_.end(), part); it != children_.end()) {
    children_.erase(it);
    return true;
  }
  for (CDiagrPart* child : children_)
    if (CDiagrComposite* c = child->GetComposite(); c && c->Remove(part)) return true;
  return false;
}

// The index is clamped to the list: with 3 children, -1 inserts at the front and 9 appends.
void CDiagrComposite::Insert(CDiagrPart* part, int index) {
  index = std::clamp(index, 0, GetCount());
  children_.insert(children_.begin() + index, part);
  part->SetParent(this);
}

int CDiagrComposite::IndexOf(const CDiagrPart* part) const {
  const auto it = std::find(children_.begin(), children_.end(), part);
  return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

// Leaves are merged first; nested composites follow, each recomputed before its summary is merged,
// since a stale one would spoil the result here. Composites above this one are not refreshed, so
// start at the root when the whole tree must be right.
void CDiagrComposite::RecomputeAttributes() {
  attributes_.Reset();
  for (const CDiagrPart* child : children_)
    if (!dynamic_cast<const CDiagrComposite*>(child)) MergeAttributesOf(*child);
  for (CDiagrPart* child : children_) {
    if (CDiagrComposite* c = child->GetComposite()) {
      c->RecomputeAttributes();
      attributes_.MergeComposite(c->attributes_);
    }
  }
}

// Compares by identity and looks only below this composite, so asking it about itself yields
// false.
bool CDiagrComposite::ContainsDeep(const CDiagrPart* part) const {
  if (!part) return false;
  for (const CDiagrPart* child : children_) {
    if (child == part) return true;
    if (const auto* c = dynamic_cast<const CDiagrComposite*>(child); c && c->ContainsDeep(part)) return true;
  }
  return false;
}

bool CDiagrComposite::ContainsObject(const CGrObject* object) const { return ContainsDeep(object); }

// The search is depth first and tests a composite before its children. With duplicate ids the
// first one in that order wins; parts whose id was never set share the id 0.
CDiagrPart* CDiagrComposite::FindById(int id) {
  if (GetId() == id) return this;
  for (CDiagrPart* child : children_) {
    if (CDiagrComposite* c = child->GetComposite()) {
      if (CDiagrPart* found = c->FindById(id)) return found;
    } else if (child->GetId() == id) {
      return child;
    }
  }
  return nullptr;
}

// FindById may return this composite itself or a deeper part; the IndexOf test refuses both. The
// caller takes over the returned part when this composite owned it.
CDiagrPart* CDiagrComposite::DetachById(int id) {
  CDiagrPart* found = FindById(id);
  if (!found || IndexOf(found) < 0) return nullptr;
  children_.erase(children_.begin() + IndexOf(found));
  return found;
}

// Tests each nested composite before its descendants, and never this composite's own name. The two
// outputs are written only on a match, so they keep their old values on false.
bool CDiagrComposite::FindComposite(const std::string& name, CDiagrComposite*& found,
                                    CDiagrComposite*& foundParent) {
  for (CDiagrPart* child : children_) {
    CDiagrComposite* c = child->GetComposite();
    if (!c) continue;
    if (c->GetName() == name) {
      found = c;
      foundParent = this;
      return true;
    }
    if (c->FindComposite(name, found, foundParent)) return true;
  }
  return false;
}

const CGrObject* CDiagrComposite::FindLabelByKey(int id) const {
  const CGrObject* label = nullptr;
  ForEachLeaf([&](CGrObject& leaf) {
    // ForEachLeaf cannot be stopped early, so this test makes the first label in drawing order
    // win.
    if (label) return;
    if (const auto content = leaf.GetLabelContent(); content && content->labelledId == id) label = &leaf;
  });
  return label;
}

// Returns this composite when it has no parent, whereas the CDiagrPart version returns null.
// Neither is virtual, so the static type of the pointer decides which one runs.
CDiagrComposite* CDiagrComposite::GetRoot() {
  CDiagrComposite* root = this;
  while (root->GetParent()) root = root->GetParent();
  return root;
}

const CDiagrComposite* CDiagrComposite::GetRoot() const {
  return const_cast<CDiagrComposite*>(this)->GetRoot();
}

CDiagrComposite* CDiagrComposite::GetHeadComposite() const {
  return children_.empty() ? nullptr : children_.front()->GetComposite();
}

CDiagrComposite* CDiagrComposite::GetTailComposite() const {
  return children_.empty() ? nullptr : children_.back()->GetComposite();
}

// The target is the index after the move, so no correction for the erase is needed: moving B to 2
// in A, B, C, D gives A, C, D and then A, C, B, D. A step past either end is clamped and still
// returns true; only a part that is not a direct child gives false.
bool CDiagrComposite::MoveWithin(CDiagrPart* part, int to) {
  const int from = IndexOf(part);
  if (from < 0) return false;
  to = std::clamp(to, 0, GetCount() - 1);
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + to, part);
  return true;
}

bool CDiagrComposite::MoveToTop(CDiagrPart* part) { return MoveWithin(part, 0); }
bool CDiagrComposite::MoveToBottom(CDiagrPart* part) { return MoveWithin(part, GetCount() - 1); }
bool CDiagrComposite::MoveUp(CDiagrPart* part) { return MoveWithin(part, IndexOf(part) - 1); }
bool CDiagrComposite::MoveDown(CDiagrPart* part) { return MoveWithin(part, IndexOf(part) + 1); }

// fn receives modifiable leaves although the method is const. It must not add or remove children
// of the composites being walked, because that would invalidate the loop's iterators.
void CDiagrComposite::ForEachLeaf(const std::function<void(CGrObject&)>& fn, bool skipGroupLocked) const {
  for (CDiagrPart* child : children_) {
    if (skipGroupLocked && child->IsGroupLocked()) continue;
    if (CDiagrComposite* c = child->GetComposite())
      c->ForEachLeaf(fn, skipGroupLocked);
    else if (auto* object = dynamic_cast<CGrObject*>(child))
      fn(*object);
  }
}

// Among overlapping leaves the one drawn first is returned, and HitTest is not called again once a
// hit is found.
CGrObject* CDiagrComposite::FindHit(draw::Point device) const {
  CGrObject* hit = nullptr;
  ForEachLeaf([&](CGrObject& leaf) {
    if (!hit && leaf.HitTest(device)) hit = &leaf;
  });
  return hit;
}

namespace {

// A selection holds each object once, however often the same object is picked.
bool AppendOnce(std::vector<CGrObject*>& selection, CGrObject& object) {
  if (std::find(selection.begin(), selection.end(), &object) != selection.end()) return false;
  selection.push_back(&object);
  return true;
}

}  // namespace

// Both outputs accumulate: found may already hold objects, and count rises only for those newly
// added.
void CDiagrComposite::CollectInRect(const draw::Rect& device, int& count, std::vector<CGrObject*>& found) const {
  ForEachLeaf([&](CGrObject& leaf) {
    if (leaf.IntersectsRect(device) && AppendOnce(found, leaf)) ++count;
  });
}

void CDiagrComposite::FindSimilar(const CGrObject& reference, std::vector<CGrObject*>& found) const {
  ForEachLeaf([&](CGrObject& leaf) {
    // ClassName returns a C string, so one side is wrapped in std::string to compare the
    // characters instead of the pointers.
    if (!leaf.IsLocked() && std::string(leaf.ClassName()) == reference.ClassName() && leaf.IsSimilar(reference))
      AppendOnce(found, leaf);
  });
}

void CDiagrComposite::FindSameClass(const CGrObject& reference, std::vector<CGrObject*>& found) const {
  ForEachLeaf([&](CGrObject& leaf) {
    if (!leaf.IsLocked() && std::string(leaf.ClassName()) == reference.ClassName()) AppendOnce(found, leaf);
  });
}

// Uses the same walk as UnlockAll, leaving out group-locked subtrees, so locked leaves inside
// those are neither counted here nor released there. SetLockedAll does reach them.
void CDiagrComposite::CountLocked(int& count) const {
  ForEachLeaf([&](CGrObject& leaf) { count += leaf.IsLocked() ? 1 : 0; }, true);
}

void CDiagrComposite::UnlockAll() {
  ForEachLeaf([](CGrObject& leaf) { leaf.SetLocked(false); }, true);
}

void CDiagrComposite::SetLockedAll(bool locked) {
  ForEachLeaf([&](CGrObject& leaf) { leaf.SetLocked(locked); });
}

void CDiagrComposite::SetMovableAll(bool movable) {
  ForEachLeaf([&](CGrObject& leaf) { leaf.SetMovable(movable); });
}

void CDiagrComposite::ResetMovedFlags() {
  ForEachLeaf([](CGrObject& leaf) { leaf.SetMovedFlag(false); });
}

// Labels are joined with ", " and each top-level group that added text ends its line. A leaf "a",
// a group with "b" and "c", then a leaf "d" give "a, b, c", a line break and "d". Composites named
// "Axes" are skipped with their contents at every depth.
void CDiagrComposite::CollectLabelTexts(std::string& text, int depth) const {
  for (const CDiagrPart* child : children_) {
    if (const auto* c = dynamic_cast<const CDiagrComposite*>(child)) {
      if (c->GetName() == "Axes") continue;
      const std::size_t before = text.size();
      c->CollectLabelTexts(text, depth + 1);
      if (depth == 0 && text.size() > before) text += "\r\n";
    } else if (const auto* object = dynamic_cast<const CGrObject*>(child)) {
      const auto content = object->GetLabelContent();
      if (!content || content->text.empty()) continue;
      if (!text.empty() && !text.ends_with("\r\n") && !text.ends_with("\n")) text += ", ";
      text += content->text;
    }
  }
}

}  // namespace graph
