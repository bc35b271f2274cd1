#pragma once
// A leaf of the object tree: a part with a reference position, an attribute record and the
// device rectangle it covered when last drawn on the screen.

#include <optional>

#include "graph/parts/DiagrPart.h"
#include "graph/parts/ObjectIdSource.h"

namespace graph {

class CGrObject : public CDiagrPart {
 public:
  // What a label shows and the id of the object it names.
  struct LabelContent {
    std::string text;
    int labelledId = -1;
  };

  CGrObject() = default;
  // An object made for a diagram takes the next id of the diagram's document.
  explicit CGrObject(ObjectIdSource* ids);
  CGrObject(const CGrObject&) = default;

  const char* ClassName() const override { return "CGrObject"; }
  void Serialize(Archive& ar) override;

  bool IsApplicable(unsigned bits) const override { return (attributes.mask & bits) == bits; }
  bool IsUniform(unsigned) const override { return true; }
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
  void CollectColors(std::vector<draw::ColorRef>& colours) const override;

  // Takes the attributes of a change that the object has (bits of the change's record).
  virtual void TakeAttributes(const ObjectAttributes& change, unsigned bits) { attributes.CopyMasked(change, bits); }
  virtual bool GetPickPoint(Position& point, float& distance) const;
  virtual bool HitTest(draw::Point device) const;
  virtual bool IntersectsRect(const draw::Rect& device) const;
  virtual bool GetDeviceRect(draw::Rect& out) const;
  virtual bool IsSimilar(const CGrObject& other) const;
  virtual void DrawTracker(draw::DeviceContext& dc, DrawingToolCache& cache) const;
  virtual std::string Describe() const { return "FAULT"; }
  virtual std::string GetTypeName() const { return "Object"; }
  virtual int GetMovedFlag() const { return -1; }
  virtual void SetMovedFlag(bool) {}
  // Labels say what they show; other objects show no text.
  virtual std::optional<LabelContent> GetLabelContent() const { return std::nullopt; }

  // The label naming this object, found from the root of its tree.
  const CGrObject* FindLabel() const;

  Position position;
  ObjectAttributes attributes;
  draw::Rect deviceRect;

 protected:
  // Stores the logical rectangle in device units when drawing on a screen.
  void RecordDeviceRect(const draw::DeviceContext& dc, const draw::Rect& logical);
  // The tracker pen: solid red, two device pixels wide.
  static draw::Pen TrackerPen(const draw::DeviceContext& dc, DrawingToolCache& cache);
};

}  // namespace graph
