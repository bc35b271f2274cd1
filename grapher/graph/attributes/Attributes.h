#pragma once
// The visual attributes of a graph object, with the mask of those that apply to its kind.

#include "graph/archive/GraphObject.h"
#include <string>

#include "draw/DrawTypes.h"
#include "graph/attributes/color.h"
#include "graph/attributes/lineattr.h"
#include "graph/geometry/Size.h"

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

class CAttributes {
 public:
  unsigned mask = kAttrDrawColor;
  int fillType = kFillHollow;
  float symbolSize = 0.02f;
  float fontSize = 0.03f;
  CSize1 size;
  int symbolType = 0;
  draw::LogFont font;
  CLineAttr lineAttr;
  CColor fillColor;
  CColor drawColor;

  CAttributes() { SetDefaults(); }

  void SetDefaults();
  void Serialize(Archive& ar);
  void SetFaceName(const char* face) { font.SetFace(face); }
  void CopyMasked(const CAttributes& other, unsigned bits);
  unsigned CompareMasked(const CAttributes& other) const;
  std::string GetSymbolTypeName() const;

  // The attribute part of a font: face, weight, italic, underline, strike-out, character set.
  static void CopyFontAttributes(draw::LogFont& to, const draw::LogFont& from);
  static bool FontAttributesEqual(const draw::LogFont& a, const draw::LogFont& b);
};

}  // namespace graph
