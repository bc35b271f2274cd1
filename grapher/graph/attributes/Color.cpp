/*
 * Keeps colours as whole ink percentages and converts them from and to RGB. Setting from RGB moves
 * the grey part common to the three inks into black, and the getters add black back to each ink,
 * so a round trip differs only by rounding. The getters ignore the defined flag; WriteAI checks it
 * and writes zero inks when it is clear.
 */
#include "graph/attributes/Color.h"

#include <algorithm>
#include <cstdlib>

#include "graph/archive/GraphObject.h"
#include "graph/attributes/AiFormat.h"
#include "graph/geometry/RoundNearest.h"

namespace graph {

namespace {

std::uint8_t Percent(float v) { return static_cast<std::uint8_t>(RoundNearest(std::clamp(v, 0.0f, 100.0f))); }

int Channel(std::uint8_t ink, std::uint8_t black) {
  const float v = std::min(1.0f, ink / 100.0f + black / 100.0f);
  return RoundNearest((1 - v) * 255);
}

}  // namespace

void Color::SetRGBKeepDefined(draw::ColorRef rgb) {
  // 0.39215687 is 100/255. Rgb(223, 0, 36) gives inks of about 12.55, 100 and 85.88; with k =
  // 12.55 taken out they are stored as 0, 87, 73 and black 13, which read back as (222, 0, 36).
  const float c = 100 - draw::RedOf(rgb) * 0.39215687f;
  const float m = 100 - draw::GreenOf(rgb) * 0.39215687f;
  const float y = 100 - draw::BlueOf(rgb) * 0.39215687f;
  const float k = std::min({c, m, y});
  cyan = Percent(c - k);
  magenta = Percent(m - k);
  yellow = Percent(y - k);
  black = Percent(k);
}

void Color::SetRGB(draw::ColorRef rgb) {
  SetRGBKeepDefined(rgb);
  defined = true;
}

int Color::GetRed() const { return Channel(cyan, black); }
int Color::GetGreen() const { return Channel(magenta, black); }
int Color::GetBlue() const { return Channel(yellow, black); }
draw::ColorRef Color::GetRGB() const { return draw::Rgb(GetRed(), GetGreen(), GetBlue()); }

bool Color::IsNearRGB(draw::ColorRef c) const {
  // One percent is 2.55 levels, so exact equality would often fail after a conversion; each
  // channel may differ by up to 2.
  return std::abs(draw::RedOf(c) - GetRed()) < 3 && std::abs(draw::GreenOf(c) - GetGreen()) < 3 &&
         std::abs(draw::BlueOf(c) - GetBlue()) < 3;
}

void Color::Serialize(Archive& ar) {
  if (ar.IsStoring()) {
    ar.Write<std::uint8_t>(cyan);
    ar.Write<std::uint8_t>(magenta);
    ar.Write<std::uint8_t>(yellow);
    ar.Write<std::uint8_t>(black);
    ar.Write<bool>(defined);
  } else {
    cyan = ar.Read<std::uint8_t>();
    magenta = ar.Read<std::uint8_t>();
    yellow = ar.Read<std::uint8_t>();
    black = ar.Read<std::uint8_t>();
    defined = ar.Read<bool>();
  }
}

void Color::WriteAI(std::string& out, bool stroke) const {
  const char op = stroke ? 'K' : 'k';
  if (!defined) {
    out += std::string("0 0 0 0 ") + op + "\n";
    return;
  }
  out += Fixed(cyan / 100.0, 2) + " " + Fixed(magenta / 100.0, 2) + " " + Fixed(yellow / 100.0, 2) +
         " " + Fixed(black / 100.0, 2) + " " + op + "\n";
}

}  // namespace graph
