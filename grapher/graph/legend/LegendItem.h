#pragma once
// One entry of a legend: a symbol, a line or arrow, a swatch, or several of them, and a text.

#include "graph/archive/GraphObject.h"
#include <string>

#include "graph/attributes/Attributes.h"

namespace graph {

class CDiagrComposite;
class ObjectIdSource;

// The width of a text in diagram units, measured at a large font height on the screen.
float LegendTextWidth(const std::string& text, const ObjectAttributes& attr);

class LegendItem {
 public:
  int key = 0;
  ObjectAttributes symbolAttr;
  ObjectAttributes lineAttr;
  ObjectAttributes swatchAttr;
  bool hasSymbol = false;
  bool hasLine = false;
  bool hasArrow = false;
  bool hasSwatch = false;

  const std::string& Text() const { return text_; }
  const ObjectAttributes& TextAttributes() const { return textAttr_; }
  float TextWidth() const { return textWidth_; }
  void SetText(const std::string& text);
  void SetTextAttributes(const ObjectAttributes& attr);

  float Width() const;
  float Height() const { return 2 * textAttr_.fontSize; }
  // Makes the item's objects with their top-left corner at (x, y).
  void CreateObjects(ObjectIdSource* ids, CDiagrComposite& parent, float x, float y) const;
  void Serialize(Archive& ar);

 private:
  std::string text_;
  ObjectAttributes textAttr_;
  float textWidth_ = 0;
};

}  // namespace graph
