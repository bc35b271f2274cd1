#pragma once
// A group of parts: forwards every part operation to its children in list order (the drawing
// order, head first) and summarises their attributes so a whole group can be edited at once.
// It owns its children, except a composite built over a selection, which is emptied with
// RemoveAll before it is destroyed.

#include <functional>

#include "graph/attributes/CompAttributes.h"
#include "graph/parts/DiagrPart.h"

namespace graph {

class CGrObject;

class CDiagrComposite : public CDiagrPart {
 public:
  CDiagrComposite() = default;
  CDiagrComposite(const std::string& name, int id);
  // A composite listing parts it does not own (a selection); their parents stay as they were.
  CDiagrComposite(const std::string& name, const std::vector<CDiagrPart*>& parts);
  CDiagrComposite(const CDiagrComposite& other);
  ~CDiagrComposite() override;

  const char* ClassName() const override { return "CDiagrComposite"; }
  void Serialize(Archive& ar) override;

  CDiagrComposite* GetComposite() override { return this; }
  std::unique_ptr<CDiagrPart> Clone() const override;
  bool Draw(draw::DeviceContext& dc, const Scaling& scaling, DrawingToolCache& cache) override;
  bool IsApplicable(unsigned bits) const override { return (attributes_.mask & bits) == bits; }
  bool IsUniform(unsigned bits) const override { return (attributes_.uniform & bits) == bits; }
  bool SetDrawColor(const Color& c) override;
  bool SetFillColor(const Color& c) override;
  bool SetFillType(int fillType) override;
  bool SetLineAttr(const LineAttr& line) override;
  bool SetFont(const draw::LogFont& font) override;
  bool SetFontSize(float size) override;
  bool SetSymbolSize(float size) override;
  bool SetSize(const WorldSize& size) override;
  bool SetSymbolType(int type) override;
  bool GetDrawColor(Color& out) const override;
  bool GetFillColor(Color& out) const override;
  bool GetFillType(int& out) const override;
  bool GetLineAttr(LineAttr& out) const override;
  bool GetFont(draw::LogFont& out) const override;
  bool GetFontSize(float& out) const override;
  bool GetSymbolSize(float& out) const override;
  bool GetSize(WorldSize& out) const override;
  bool GetSymbolType(int& out) const override;
  void Move(float dx, float dy) override;
  WorldRect GetBoundingRect() const override;
  void CollectColors(std::vector<draw::ColorRef>& colours) const override;
  bool WriteAI(std::string& out, const Scaling& scaling, AiExtent& bounds) const override;

  const CompAttributes& Attributes() const { return attributes_; }
  const std::vector<CDiagrPart*>& Children() const { return children_; }
  int GetCount() const { return static_cast<int>(children_.size()); }

  // Takes ownership of the part (unless this composite lists a selection).
  bool Add(CDiagrPart* part, bool atTail, bool setParent);
  bool Add(std::unique_ptr<CDiagrPart> part, bool atTail = true) { return Add(part.release(), atTail, true); }
  // Unlinks the part from wherever it lies in the subtree; the caller owns it then.
  bool Remove(CDiagrPart* part);
  // Puts a part back at an index of this composite's own list (undoing a removal).
  void Insert(CDiagrPart* part, int index);
  int IndexOf(const CDiagrPart* part) const;
  void RecomputeAttributes();
  void RemoveAll() { children_.clear(); }
  bool ContainsDeep(const CDiagrPart* part) const;
  bool ContainsObject(const CGrObject* object) const;
  CDiagrPart* FindById(int id);
  // Unlinks a direct child with the id; the list stays as it is for any other id.
  CDiagrPart* DetachById(int id);
  bool FindComposite(const std::string& name, CDiagrComposite*& found, CDiagrComposite*& foundParent);
  const CGrObject* FindLabelByKey(int id) const;
  CDiagrComposite* GetRoot();
  const CDiagrComposite* GetRoot() const;
  CDiagrComposite* GetHeadComposite() const;
  CDiagrComposite* GetTailComposite() const;
  bool MoveToTop(CDiagrPart* part);
  bool MoveToBottom(CDiagrPart* part);
  bool MoveUp(CDiagrPart* part);
  bool MoveDown(CDiagrPart* part);
  CGrObject* FindHit(draw::Point device) const;
  void CollectInRect(const draw::Rect& device, int& count, std::vector<CGrObject*>& found) const;
  void FindSimilar(const CGrObject& reference, std::vector<CGrObject*>& found) const;
  void FindSameClass(const CGrObject& reference, std::vector<CGrObject*>& found) const;
  void CountLocked(int& count) const;
  void UnlockAll();
  void SetLockedAll(bool locked);
  void SetMovableAll(bool movable);
  void ResetMovedFlags();
  bool IsSameSelection(const std::vector<CDiagrPart*>& parts) const { return children_ == parts; }
  void CollectLabelTexts(std::string& text, int depth) const;

  // Calls fn on every leaf in drawing order; parts marked group-locked are skipped with their
  // subtree when skipGroupLocked is set.
  void ForEachLeaf(const std::function<void(CGrObject&)>& fn, bool skipGroupLocked = false) const;

 private:
  void MergeAttributesOf(const CDiagrPart& part);
  // Calls set on every child when the attribute applies and there are children.
  template <typename Set>
  bool SetOnChildren(unsigned bit, Set set);
  bool MoveWithin(CDiagrPart* part, int to);

  CompAttributes attributes_;
  std::vector<CDiagrPart*> children_;
  bool ownsChildren_ = true;
};

}  // namespace graph
