#pragma once
// The common base of everything in a diagram's object tree: a named, identified part with a
// parent and the operations through which the program draws, moves, measures, recolours and
// exports a part without knowing its kind.

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "draw/DeviceContext.h"
#include "graph/archive/GraphObject.h"
#include "graph/attributes/AiExtent.h"
#include "graph/attributes/Attributes.h"
#include "graph/geometry/WorldRect.h"

namespace graph {

class CDiagrComposite;
class DrawingToolCache;

class CDiagrPart : public GraphObject {
 public:
  CDiagrPart() = default;
  // Copies flags, name and id; the copy has no parent.
  CDiagrPart(const CDiagrPart& other);
  CDiagrPart& operator=(const CDiagrPart&) = delete;

  const char* ClassName() const override { return "CDiagrPart"; }
  void Serialize(Archive& ar) override;

  virtual CDiagrComposite* GetComposite() { return nullptr; }
  virtual std::unique_ptr<CDiagrPart> Clone() const { return nullptr; }
  virtual bool Draw(draw::DeviceContext& dc, const Scaling& scaling, DrawingToolCache& cache);
  virtual bool IsApplicable(unsigned bits) const;
  virtual bool IsUniform(unsigned bits) const;
  virtual bool SetDrawColor(const Color& c);
  virtual bool SetFillColor(const Color& c);
  virtual bool SetFillType(int fillType);
  virtual bool SetLineAttr(const LineAttr& line);
  virtual bool SetFont(const draw::LogFont& font);
  virtual bool SetFontSize(float size);
  virtual bool SetSymbolSize(float size);
  virtual bool SetSize(const WorldSize& size);
  virtual bool SetSymbolType(int type);
  virtual bool GetDrawColor(Color& out) const;
  virtual bool GetFillColor(Color& out) const;
  virtual bool GetFillType(int& out) const;
  virtual bool GetLineAttr(LineAttr& out) const;
  virtual bool GetFont(draw::LogFont& out) const;
  virtual bool GetFontSize(float& out) const;
  virtual bool GetSymbolSize(float& out) const;
  virtual bool GetSize(WorldSize& out) const;
  virtual bool GetSymbolType(int& out) const;
  virtual void Move(float dx, float dy);
  virtual WorldRect GetBoundingRect() const;
  virtual void CollectColors(std::vector<draw::ColorRef>& colours) const;
  // Appends the part as Illustrator text, growing bounds by what it covers; the ink of a fill
  // pattern keeps to the bounds' page.
  virtual bool WriteAI(std::string& out, const Scaling& scaling, AiExtent& bounds) const;

  const std::string& GetName() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  int GetId() const { return id_; }
  int SetId(int id) { return std::exchange(id_, id); }
  CDiagrComposite* GetParent() const { return parent_; }
  CDiagrComposite* SetParent(CDiagrComposite* parent) { return std::exchange(parent_, parent); }
  bool IsLocked() const { return locked_; }
  void SetLocked(bool locked) { locked_ = locked; }
  bool IsMovable() const { return movable_; }
  void SetMovable(bool movable) { movable_ = movable; }
  bool IsGroupLocked() const { return groupLocked_; }
  void SetGroupLocked(bool groupLocked) { groupLocked_ = groupLocked; }
  // The topmost composite above the part; none for a part without a parent.
  CDiagrComposite* GetRoot() const;
  bool MoveToTop();
  bool MoveToBottom();
  bool MoveUp();
  bool MoveDown();

 private:
  bool locked_ = false;
  bool movable_ = false;
  bool groupLocked_ = false;
  std::string name_;
  CDiagrComposite* parent_ = nullptr;
  int id_ = 0;
};

}  // namespace graph
