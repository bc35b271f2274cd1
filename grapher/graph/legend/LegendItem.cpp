#include "graph/legend/LegendItem.h"

#include "draw/TextMeasurer.h"
#include "graph/archive/GraphObject.h"
#include "graph/objects/grlabel.h"
#include "graph/objects/grline.h"
#include "graph/objects/grsymbol.h"
#include "graph/parts/DiagrComposite.h"

namespace graph {

float LegendTextWidth(const std::string& text, const CAttributes& attr) {
  draw::LogFont font = attr.font;
  font.height = -50;
  const draw::Size extent = draw::DesktopTextMeasurer().Extent(font, text);
  if (extent.cy < 0.0001) return 0;
  return attr.fontSize * extent.cx / std::min(extent.cy, 50);
}

void CLegendItem::SetText(const std::string& text) {
  text_ = text;
  textWidth_ = LegendTextWidth(text_, textAttr_);
}

void CLegendItem::SetTextAttributes(const CAttributes& attr) {
  textAttr_ = attr;
  textWidth_ = LegendTextWidth(text_, textAttr_);
}

float CLegendItem::Width() const {
  const float u = 1.2f * textAttr_.fontSize;
  float w = 2 * u + textWidth_ + 0.5f * u;
  if (hasSymbol) w += 2 * u;
  if (hasLine || hasArrow) w += 2 * u;
  if (hasSwatch) w += 2 * u;
  return w;
}

void CLegendItem::CreateObjects(CObjectIdSource* ids, CDiagrComposite& parent, float x, float y) const {
  const float s = textAttr_.fontSize;
  const float u = 1.2f * s;
  auto* item = new CDiagrComposite(text_, 0);
  parent.Add(item, true, true);
  int firstId = -1;
  auto note = [&](const CDiagrPart& part) {
    if (firstId == -1) firstId = part.GetId();
  };
  x += u;
  if (hasSymbol) {
    auto symbol = std::make_unique<CGrSymbol>(ids, CPosition(x + 0.5f * u, y - s), symbolAttr);
    symbol->attributes.symbolSize = 0.5f * u;
    note(*symbol);
    item->Add(std::move(symbol));
    x += 2 * u;
  }
  if (hasLine || hasArrow) {
    std::unique_ptr<CGrLine> line;
    if (hasLine)
      line = std::make_unique<CGrLine>(ids, CPosition(x, y - s), CPosition(x + u, y - s), lineAttr);
    else
      line = std::make_unique<CGrArrow>(ids, CPosition(x, y - s), CPosition(x + u, y - s), lineAttr);
    note(*line);
    item->Add(std::move(line));
    x += 2 * u;
  }
  if (hasSwatch) {
    auto swatch = std::make_unique<CGrSymbol>(ids, CPosition(x + 0.5f * u, y - s), swatchAttr);
    swatch->attributes.symbolSize = 0.5f * u;
    swatch->attributes.symbolType = 3;
    note(*swatch);
    item->Add(std::move(swatch));
    x += 2 * u;
  }
  item->Add(std::make_unique<CGrLabel>(ids, CPosition(x, y - 0.5f * s), text_, firstId, textAttr_,
                                       draw::kAlignLeft, draw::kAlignTop, false));
}

void CLegendItem::Serialize(Archive& ar) {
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
