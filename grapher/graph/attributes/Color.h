#pragma once
// A colour as CMYK percentages, or no ink at all when undefined.

#include "graph/archive/GraphObject.h"
#include <cstdint>
#include <string>

#include "draw/DrawTypes.h"

namespace graph {

class Color {
 public:
  bool defined = true;
  std::uint8_t cyan = 0;
  std::uint8_t magenta = 0;
  std::uint8_t yellow = 0;
  std::uint8_t black = 100;

  bool operator==(const Color&) const = default;

  void SetRGB(draw::ColorRef rgb);
  void SetRGBKeepDefined(draw::ColorRef rgb);
  draw::ColorRef GetRGB() const;
  int GetRed() const;
  int GetGreen() const;
  int GetBlue() const;
  bool IsNearRGB(draw::ColorRef c) const;
  void Serialize(Archive& ar);
  // The Illustrator colour operator: K for a stroke, k for a fill.
  void WriteAI(std::string& out, bool stroke) const;

  static Color FromRGB(draw::ColorRef rgb) {
    Color c;
    c.SetRGB(rgb);
    return c;
  }
};

}  // namespace graph
