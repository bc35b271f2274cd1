/*
 * Describes a line by its width and dash pattern and recognises a pen style from them, as no style
 * number is kept. ApplyStyle writes particular dash and gap lengths that IsStyle later compares
 * exactly, so the numbers in the two must stay the same.
 */
#include "graph/attributes/LineAttr.h"

#include <cmath>

#include "draw/DrawTypes.h"
#include "graph/archive/GraphObject.h"
#include "graph/attributes/AiFormat.h"
#include "graph/geometry/RoundNearest.h"
#include "graph/geometry/Scaling.h"

namespace graph {

void LineAttr::SetStyle(int style, float w) {
  width = w;
  ApplyStyle(style);
}

void LineAttr::ApplyStyle(int style) {
  switch (style) {
    case draw::kPenSolid: kind = 0; break;
    case draw::kPenDash: SetDash(0.005f, 0.005f); break;
    case draw::kPenDot: SetDash(0.002f, 0.002f); break;
    case draw::kPenNull: SetNull(); break;
    // An unknown style leaves the pattern as it was; SetStyle has still changed the width.
    default: break;
  }
}

void LineAttr::SetDash(float dash, float gap) {
  kind = 2;
  dashLength = dash;
  gapLength = gap;
}

// An invisible line is a pattern with no dash and only gap; IsStyle and IsEqual know it by the
// zero dash length.
void LineAttr::SetNull() {
  unusedInFileWord = 0;
  kind = 2;
  dashLength = 0;
  gapLength = 1.0f;
}

bool LineAttr::IsStyle(int style) const {
  switch (style) {
    case draw::kPenSolid: return kind < 2;
    case draw::kPenDash: return kind == 2 && dashLength == 0.005f && gapLength == 0.005f;
    case draw::kPenDot: return kind == 2 && dashLength == 0.002f && gapLength == 0.002f;
    case draw::kPenNull: return kind == 2 && dashLength < 0.0001f;
    default: return false;
  }
}

int LineAttr::GetStyle() const {
  for (int style : {draw::kPenNull, draw::kPenDot, draw::kPenDash})
    if (IsStyle(style)) return style;
  // A pattern with other lengths, such as a dash of 0.01, also ends here although IsSolid is false
  // for it, and WriteAI then writes it as unbroken.
  return draw::kPenSolid;
}

int LineAttr::GetDeviceWidth(const Scaling& s) const {
  return width <= 0.0001f ? 0 : RoundNearest(s.ScaleX(width));
}

bool LineAttr::IsEqual(const LineAttr& o) const {
  if (kind != o.kind) return false;
  // Dash and gap lengths have no effect on a solid line, so only the width counts.
  if (kind != 2) return std::fabs(width - o.width) < 0.0001f;
  // Invisible lines are equal whatever their widths.
  if (dashLength < 0.0001f) return o.dashLength < 0.0001f;
  return unusedInFileWord == o.unusedInFileWord && std::fabs(width - o.width) < 0.0001f &&
         std::fabs(dashLength - o.dashLength) < 0.0001f && std::fabs(gapLength - o.gapLength) < 0.0001f;
}

void LineAttr::Serialize(Archive& ar) {
  ar.IoBounded(dashLength, -kMostCoordinate, kMostCoordinate);
  ar.IoBounded(gapLength, -kMostCoordinate, kMostCoordinate);
  if (ar.IsStoring()) {
    ar.Write<std::uint16_t>(static_cast<std::uint16_t>(unusedInFileWord));
    ar.Write<std::uint16_t>(static_cast<std::uint16_t>(kind));
  } else {
    unusedInFileWord = static_cast<std::int16_t>(ar.Read<std::uint16_t>());
    const std::uint16_t storedKind = ar.Read<std::uint16_t>();
    // Checked while still unsigned, before the value becomes the signed kind that the rest of the
    // class tests.
    ar.RefuseUnless(storedKind <= 2);  // solid kinds 0 and 1, patterned 2
    kind = static_cast<std::int16_t>(storedKind);
  }
  ar.IoBounded(width, -kMostCoordinate, kMostCoordinate);
}

void LineAttr::WriteAI(std::string& out, const Scaling& s) const {
  switch (GetStyle()) {
    case draw::kPenNull: out += "[0 2] 0 d\n"; break;
    case draw::kPenDot: out += "[1 1] 0 d\n"; break;
    case draw::kPenDash: out += "[4 4] 0 d\n"; break;
    default: out += "[] 0 d\n"; break;
  }
  out += Fixed(width >= 0.0001f ? s.ScaleX(width) : 0.0, 2) + " w\n";
}

}  // namespace graph
