/*
 * Measures one legend entry and draws it from left to right: symbol, line or arrow, swatch, text.
 * Width and CreateObjects use the same steps, based on 1.2 times the font size, and must change
 * together. The text width is cached, so text and text attributes go through their setters, which
 * measure again.
 */
#include "graph/legend/LegendItem.h"

#include "draw/TextMeasurer.h"
#include "graph/archive/GraphObject.h"
#include "graph/objects/GrLabel.h"
#include "graph/objects/GrLine.h"
#include "graph/objects/GrSymbol.h"
#include "graph/parts/DiagrComposite.h"

namespace graph {

// Measures on a copy of the font at height 50 and scales down to the font size. An extent of 200
// by 60 at font size 2 gives 2 * 200 / 50 = 8, the height being capped at 50. A zero height
// returns 0 rather than dividing by it.
float LegendTextWidth(const std::string& text, const ObjectAttributes& attr) {
  draw::LogFont font = attr.font;
  font.height = -50;
  const draw::Size extent = draw::DesktopTextMeasurer().Extent(font, text);
  if (extent.cy < 0.0001) return 0;
  return attr.fontSize * extent.cx / std::min(extent.cy, 50);
}

void LegendItem::SetText(const std::string& text) {
  text_ = text;
  textWidth_ = LegendTextWidth(text_, textAttr_);
}

void LegendItem::SetTextAttributes(const ObjectAttributes& attr) {
  textAttr_ = attr;
  textWidth_ = LegendTextWidth(text_, textAttr_);
}

// For font size 10, u is 12: a symbol and a text 40 wide give 24 + 40 + 6 + 24 = 94. The text
// starts at 36 and ends at 76, which leaves 18 before the next item.
float LegendItem::Width() const {
  const float u = 1.2f * textAttr_.fontSize;
  float w = 2 * u + textWidth_ + 0.5f * u;
  if (hasSymbol) w += 2 * u;
  if (hasLine || hasArrow) w += 2 * u;
  if (hasSwatch) w += 2 * u;
  return w;
}

void LegendItem::CreateObjects(ObjectIdSource* ids, CDiagrComposite& parent, float x, float y) const {
  const float s = textAttr_.fontSize;
  const float u = 1.2f * s;
  auto* item = new CDiagrComposite(text_, 0);
  parent.Add(item, true, true);
  // The label receives the id of the first graphic made, or -1 when the item has none.
  int firstId = -1;
  auto note = [&](const CDiagrPart& part) {
    if (firstId == -1) firstId = part.GetId();
  };
  x += u;
  if (hasSymbol) {
    auto symbol = std::make_unique<CGrSymbol>(ids, Position(x + 0.5f * u, y - s), symbolAttr);
    symbol->attributes.symbolSize = 0.5f * u;
    // Must come before the move, which empties the pointer.
    note(*symbol);
    item->Add(std::move(symbol));
    x += 2 * u;
  }
  // Line and arrow take one place; with both flags set the plain line is drawn.
  if (hasLine || hasArrow) {
    std::unique_ptr<CGrLine> line;
    if (hasLine)
      line = std::make_unique<CGrLine>(ids, Position(x, y - s), Position(x + u, y - s), lineAttr);
    else
      line = std::make_unique<CGrArrow>(ids, Position(x, y - s), Position(x + u, y - s), lineAttr);
    note(*line);
    item->Add(std::move(line));
    x += 2 * u;
  }
  if (hasSwatch) {
    // The swatch is a symbol too, with the size and type from its attributes overridden so that it
    // fits its place.
    auto swatch = std::make_unique<CGrSymbol>(ids, Position(x + 0.5f * u, y - s), swatchAttr);
    swatch->attributes.symbolSize = 0.5f * u;
    swatch->attributes.symbolType = 3;
    note(*swatch);
    item->Add(std::move(swatch));
    x += 2 * u;
  }
  item->Add(std::make_unique<CGrLabel>(ids, Position(x, y - 0.5f * s), text_, firstId, textAttr_,
                                       draw::kAlignLeft, draw::kAlignTop, false));
}

void LegendItem::Serialize(Archive& ar) {
  textAttr_.Serialize(ar);
  symbolAttr.Serialize(ar);
  lineAttr.Serialize(ar);
  swatchAttr.Serialize(ar);
  ar.Io(key);
  for (bool* flag : {&hasSymbol, &hasLine, &hasArrow, &hasSwatch}) ar.Io(*flag);
  ar.Io(text_);
  ar.Io(textWidth_);
}

}  // namespace graph
