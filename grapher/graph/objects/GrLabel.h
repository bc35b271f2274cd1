#pragma once
// A text in a diagram, anchored at its position by text-alignment flags, horizontal or turned
// to vertical, with an optional filled box behind it and the id of the object it names.

#include "graph/parts/GrObject.h"
#include "project/TaggedLabel.h"

namespace graph {

using grapher::TaggedLabel;

class CGrLabel : public CGrObject {
 public:
  CGrLabel();
  CGrLabel(ObjectIdSource* ids, const Position& anchor, const std::string& text, int labelledId,
           const ObjectAttributes& attr, unsigned horizontalAlign, unsigned verticalAlign, bool vertical);

  const char* ClassName() const override { return "CGrLabel"; }
  void Serialize(Archive& ar) override;
  std::unique_ptr<CDiagrPart> Clone() const override { return std::make_unique<CGrLabel>(*this); }
  bool Draw(draw::DeviceContext& dc, const Scaling& scaling, DrawingToolCache& cache) override;
  WorldRect GetBoundingRect() const override;
  // The box the text covers, measured in its font with the desktop's measurer: where a line
  // under the label leaves its gap.
  WorldRect TextBox() const;
  bool WriteAI(std::string& out, const Scaling& scaling, AiExtent& bounds) const override;
  void Move(float dx, float dy) override;
  bool IsSimilar(const CGrObject& other) const override;
  void DrawTracker(draw::DeviceContext& dc, DrawingToolCache& cache) const override;
  std::string Describe() const override;
  std::string GetTypeName() const override { return "Label"; }
  int GetMovedFlag() const override { return moved_ ? 1 : 0; }
  void SetMovedFlag(bool moved) override { moved_ = moved; }
  std::optional<LabelContent> GetLabelContent() const override { return LabelContent{label_.GetText(), label_.GetTag()}; }

  // "Make label vertical": turns the label, remapping the alignment so the text keeps its place.
  bool ToggleVertical();
  bool IsVertical() const { return attributes.font.escapement != 0; }
  unsigned Alignment() const { return alignment_; }
  const TaggedLabel& Label() const { return label_; }
  void SetText(const std::string& text) { label_.SetText(text); }
  const CGrObject* GetLabelledObject() const;
  // The logical rectangle of the text at a device anchor, measured in the selected font.
  draw::Rect CalcEnclosingRectangle(const draw::DeviceContext& dc, draw::Point anchor) const;

 private:
  struct MeasuredText {
    WorldRect box;       // TextBox
    float descentShare;  // of the box's height (width, turned), below the baseline
  };
  MeasuredText Measure() const;

  unsigned alignment_ = 0;
  TaggedLabel label_;
  bool moved_ = false;
};

}  // namespace graph
