#pragma once
// The edits of graph objects: add, delete, move and change attributes.

#include <memory>
#include <vector>

#include "graph/attributes/Attributes.h"
#include "graph/commands/Command.h"
#include "graph/geometry/Position.h"

namespace graph {

class CDiagrComposite;
class CDiagrPart;
class CGrObject;

// Whether a selection is the frame of a locked legend, whose content then moves and goes with
// it; frame and content are set when it is.
bool IsLegendFrameMove(const std::vector<CDiagrPart*>& selection, CDiagrPart*& frame, CDiagrComposite*& content);

class CmdAddGraphObject final : public Command {
 public:
  ~CmdAddGraphObject() override;
  bool Init(std::unique_ptr<CGrObject> object, CDiagrComposite* composite);
  bool Do() override;
  bool Undo() override;
  std::string Describe() const override;
  bool Log(std::string& out) const override;

 private:
  CGrObject* object_ = nullptr;
  CDiagrComposite* composite_ = nullptr;
  bool ownsObject_ = false;
};

class CmdDeleteGraphObject final : public Command {
 public:
  ~CmdDeleteGraphObject() override;
  bool SetObjects(const std::vector<CDiagrPart*>& selection);
  bool Do() override;
  // Puts every part back at its former place in its parent.
  bool Undo() override;
  std::string Describe() const override;
  bool Log(std::string& out) const override;

 private:
  struct Place {
    CDiagrPart* part;
    CDiagrComposite* parent;
    int index;
  };
  void Release();
  std::vector<CDiagrPart*> objects_;
  CDiagrComposite* legendContent_ = nullptr;
  std::vector<Place> removed_;  // in order of removal
  bool ownsObjects_ = false;
};

class CmdMoveGraphObject final : public Command {
 public:
  bool SetObjects(const std::vector<CDiagrPart*>& selection, float dx, float dy);
  bool SetObject(CDiagrPart* object, float dx, float dy) { return SetObjects({object}, dx, dy); }
  bool Do() override;
  bool Undo() override;
  std::string Describe() const override;
  bool Log(std::string& out) const override;

 private:
  std::vector<CDiagrPart*> objects_;
  std::vector<Position> positions_;
  std::vector<int> movedFlags_;
  CDiagrComposite* movedContent_ = nullptr;  // the legend content the last Do took along
  float dx_ = 0;
  float dy_ = 0;
};

// Locks objects; undo gives each its lock back as it was.
class CmdLockGraphObject final : public Command {
 public:
  bool SetObjects(const std::vector<CGrObject*>& selection);
  bool Do() override;
  bool Undo() override;
  std::string Describe() const override;
  bool Log(std::string& out) const override;

 private:
  std::vector<CGrObject*> objects_;
  std::vector<bool> wasLocked_;
};

class CmdAttrChange final : public Command {
 public:
  CmdAttrChange() { newAttributes_.mask = 0; }
  bool SetObjects(const std::vector<CGrObject*>& selection);
  void SetDrawColor(const Color& c);
  void SetFillColor(const Color& c);
  void SetFillType(int fillType);
  void SetLineAttr(const LineAttr& line);
  void SetFont(const draw::LogFont& font);
  void SetFontSize(float size);
  void SetSymbolType(int type);
  void SetSymbolSize(float size);
  bool Do() override;
  bool Undo() override;
  std::string Describe() const override { return description_; }
  bool Log(std::string& out) const override;
  const ObjectAttributes& NewAttributes() const { return newAttributes_; }

 private:
  // Names the change by the attribute set and its partner, then adds the bit.
  void Note(unsigned bit, unsigned partner, const char* name);
  std::vector<CGrObject*> objects_;
  std::vector<ObjectAttributes> saved_;
  ObjectAttributes newAttributes_;
  std::string description_ = "No Change";
};

}  // namespace graph
