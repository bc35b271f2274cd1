#pragma once
// The visual attributes of a graph object, with the mask of those that apply to its kind.

#include "graph/archive/GraphObject.h"
#include <string>

#include "draw/DrawTypes.h"
#include "graph/attributes/Color.h"
#include "graph/attributes/LineAttr.h"
#include "graph/geometry/WorldSize.h"

namespace graph {

enum AttributeBits : unsigned {
  kAttrDrawColor = 0x1,
  kAttrFillColor = 0x2,
  kAttrLine = 0x4,
  kAttrFont = 0x8,
  kAttrFontSize = 0x10,
  kAttrSymbolType = 0x20,
  kAttrSymbolSize = 0x40,
  kAttrFillType = 0x80,
  kAttrSize = 0x200,
};
// Every attribute bit, as uniform starts.
inline constexpr unsigned kAllAttributes = 1023;
// The order in which the attribute setters and getters follow the bits.
inline constexpr unsigned kAttributeOrder[] = {kAttrDrawColor, kAttrFillColor, kAttrFillType,
                                               kAttrLine,      kAttrFont,      kAttrFontSize,
                                               kAttrSymbolSize, kAttrSize,     kAttrSymbolType};

// Fill types: 0 hollow, 1 solid, 2 to 12 the hatch patterns.
inline constexpr int kFillHollow = 0;
inline constexpr int kFillSolid = 1;
inline constexpr int kLastFillPattern = 12;
// Symbol types: 0 empty, 1 to 12 the shapes.
inline constexpr int kLastSymbolType = 12;

class ObjectAttributes {
 public:
  unsigned mask = kAttrDrawColor;
  int fillType = kFillHollow;
  float symbolSize = 0.02f;
  float fontSize = 0.03f;
  WorldSize size;
  int symbolType = 0;
  draw::LogFont font;
  LineAttr lineAttr;
  Color fillColor;
  Color drawColor;

  ObjectAttributes() { SetDefaults(); }

  void SetDefaults();
  void Serialize(Archive& ar);
  void SetFaceName(const char* face) { font.SetFace(face); }
  void CopyMasked(const ObjectAttributes& other, unsigned bits);
  unsigned CompareMasked(const ObjectAttributes& other) const;
  std::string GetSymbolTypeName() const;

  // The attribute part of a font: face, weight, italic, underline, strike-out, character set.
  static void CopyFontAttributes(draw::LogFont& to, const draw::LogFont& from);
  static bool FontAttributesEqual(const draw::LogFont& a, const draw::LogFont& b);
};

}  // namespace graph
