/*
 * Sets, stores, copies and compares the look of a drawn object. Serialize serves both directions,
 * so the order of its calls is the file layout and must not change. CopyMasked and CompareMasked
 * work on attribute bits and are limited by the mask of the object they are called on, not by that
 * of the other object.
 */
#include "graph/attributes/Attributes.h"

#include "asciicase/AsciiCase.h"
#include "graph/archive/GraphObject.h"

namespace graph {

namespace {

// Five numbers, eight single bytes and then the whole fixed-size name array, including whatever
// follows the name's end.
void SerializeFont(Archive& ar, draw::LogFont& f) {
  for (std::int32_t* v : {&f.height, &f.width, &f.escapement, &f.orientation, &f.weight}) ar.Io(*v);
  for (std::uint8_t* b : {&f.italic, &f.underline, &f.strikeOut, &f.charSet, &f.outPrecision,
                          &f.clipPrecision, &f.quality, &f.pitchAndFamily}) {
    if (ar.IsStoring())
      ar.Write<std::uint8_t>(*b);
    else
      *b = ar.Read<std::uint8_t>();
  }
  ar.IoBytes(reinterpret_cast<std::uint8_t*>(f.faceName.data()), f.faceName.size());
  if (ar.IsLoading()) f.faceName.back() = '\0';  // a name from a file may lack its end
}

}  // namespace

// Leaves size, line and both colors as they are. The font is reset first, so fields not named here
// get LogFont's initial values.
void ObjectAttributes::SetDefaults() {
  mask = kAttrDrawColor;
  fillType = kFillHollow;
  symbolSize = 0.02f;
  fontSize = 0.03f;
  symbolType = 0;
  font = draw::LogFont{};
  font.weight = 400;
  font.clipPrecision = 16;
  font.quality = 6;
  font.SetFace("Arial");
}

void ObjectAttributes::Serialize(Archive& ar) {
  ar.Io(mask);
  ar.IoBounded(fillType, kFillHollow, kLastFillPattern);
  ar.IoBounded(symbolSize, -kMostCoordinate, kMostCoordinate);
  ar.IoBounded(symbolType, 0, kLastSymbolType);
  ar.IoBounded(size.cx, -kMostCoordinate, kMostCoordinate);
  ar.IoBounded(size.cy, -kMostCoordinate, kMostCoordinate);
  ar.IoBounded(fontSize, -kMostCoordinate, kMostCoordinate);
  SerializeFont(ar, font);
  lineAttr.Serialize(ar);
  fillColor.Serialize(ar);
  drawColor.Serialize(ar);
}

// Height, width and the remaining fields of the target stay, as the text size is the separate
// fontSize. FontAttributesEqual looks at the same six fields; keep the two in step.
void ObjectAttributes::CopyFontAttributes(draw::LogFont& to, const draw::LogFont& from) {
  to.weight = from.weight;
  to.italic = from.italic;
  to.underline = from.underline;
  to.strikeOut = from.strikeOut;
  to.charSet = from.charSet;
  to.faceName = from.faceName;
}

bool ObjectAttributes::FontAttributesEqual(const draw::LogFont& a, const draw::LogFont& b) {
  return a.weight == b.weight && a.italic == b.italic && a.underline == b.underline &&
         a.strikeOut == b.strikeOut && a.charSet == b.charSet &&
         asciicase::equal(a.Face(), b.Face());
}

// An attribute is copied only if it is both asked for and in this object's mask: asking for line
// and font where the mask has only the line copies the line. The mask itself stays.
void ObjectAttributes::CopyMasked(const ObjectAttributes& o, unsigned bits) {
  const unsigned m = bits & mask;
  if (m & kAttrDrawColor) drawColor = o.drawColor;
  if (m & kAttrFillColor) fillColor = o.fillColor;
  if (m & kAttrLine) lineAttr = o.lineAttr;
  if (m & kAttrFont) CopyFontAttributes(font, o.font);
  if (m & kAttrFontSize) fontSize = o.fontSize;
  if (m & kAttrSymbolType) symbolType = o.symbolType;
  if (m & kAttrSymbolSize) symbolSize = o.symbolSize;
  if (m & kAttrFillType) fillType = o.fillType;
  if (m & kAttrSize) size = o.size;
}

// A set bit means equal. An attribute outside the mask comes back as 0 even when the values agree.
unsigned ObjectAttributes::CompareMasked(const ObjectAttributes& o) const {
  unsigned equal = 0;
  if (drawColor == o.drawColor) equal |= kAttrDrawColor;
  if (fillColor == o.fillColor) equal |= kAttrFillColor;
  if (lineAttr.IsEqual(o.lineAttr)) equal |= kAttrLine;
  if (FontAttributesEqual(font, o.font)) equal |= kAttrFont;
  if (fontSize == o.fontSize) equal |= kAttrFontSize;
  if (symbolType == o.symbolType) equal |= kAttrSymbolType;
  if (symbolSize == o.symbolSize) equal |= kAttrSymbolSize;
  if (fillType == o.fillType) equal |= kAttrFillType;
  if (size.IsEqual(o.size)) equal |= kAttrSize;
  return equal & mask;
}

// The names stand in the order of the type numbers, so 7 gives "up triangle"; a number out of
// range gives an empty name.
std::string ObjectAttributes::GetSymbolTypeName() const {
  static const char* const kNames[] = {"empty",         "dot",          "circle",        "square",
                                       "diamond",       "cross",        "x-mark",        "up triangle",
                                       "down triangle", "left triangle", "right triangle", "star",
                                       "box"};
  return symbolType >= 0 && symbolType <= kLastSymbolType ? kNames[symbolType] : "";
}

}  // namespace graph
