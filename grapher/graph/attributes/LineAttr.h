#pragma once
// Width and dash pattern of a line, in world units; its pen style is recognised from them.

#include "graph/archive/GraphObject.h"
#include <cstdint>
#include <string>

namespace graph {

class Scaling;

class LineAttr {
 public:
  float width = 0.002f;
  float dashLength = 0.005f;
  float gapLength = 0.005f;
  std::int16_t unusedInFileWord = 0;  // kept for the stored layout (only files set it)
  std::int16_t kind = 0;  // below 2 solid, 2 patterned

  bool operator==(const LineAttr&) const = default;

  void SetStyle(int style, float w);
  void ApplyStyle(int style);
  void SetDash(float dash, float gap);
  void SetNull();
  bool IsSolid() const { return kind < 2; }
  bool IsStyle(int style) const;
  int GetStyle() const;
  int GetDeviceWidth(const Scaling& s) const;
  bool IsEqual(const LineAttr& other) const;
  void Serialize(Archive& ar);
  // The Illustrator dash and width operators.
  void WriteAI(std::string& out, const Scaling& s) const;
};

}  // namespace graph
