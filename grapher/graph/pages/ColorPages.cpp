/*
 * Keeps the state behind two colour choosers, one for the draw colour and one for the fill colour
 * with its style. Loading turns a record and a mask of uniform attributes into that state, where a
 * clear bit means the value is mixed. User choices edit the state and raise changed; Apply passes
 * the result to a command, Update writes it into a record, and both lower changed again. FillPage
 * shares ColorPage's colour state and adds a style that can be mixed independently of the colour.
 */
#include "graph/pages/ColorPages.h"

namespace graph {

using draw::Rgb;

const std::array<draw::ColorRef, 32> kAttributePalette = {
    Rgb(0, 0, 0),       Rgb(255, 255, 255), Rgb(255, 0, 0),     Rgb(0, 255, 0),    Rgb(0, 0, 255),
    Rgb(255, 255, 0),   Rgb(255, 0, 255),   Rgb(0, 255, 255),   Rgb(128, 128, 128), Rgb(192, 192, 192),
    Rgb(128, 0, 0),     Rgb(0, 128, 0),     Rgb(0, 0, 128),     Rgb(128, 128, 0),  Rgb(128, 0, 128),
    Rgb(0, 128, 128),   Rgb(241, 26, 34),   Rgb(11, 0, 126),    Rgb(255, 71, 0),   Rgb(223, 0, 36),
    Rgb(255, 188, 0),   Rgb(157, 0, 174),   Rgb(0, 165, 128),   Rgb(116, 106, 96), Rgb(113, 114, 118),
    Rgb(14, 21, 28),    Rgb(38, 169, 19),   Rgb(65, 171, 196),  Rgb(129, 55, 13),  Rgb(183, 242, 67),
    Rgb(209, 110, 138), Rgb(3, 33, 47)};

const std::array<const char*, 13> kFillStyleNames = {
    "Empty",       "Solid",          "Horizontal wide lines", "Right-diagonal wide lines", "Right-diagonal close lines",
    "Left-diagonal close lines", "Left-diagonal wide lines", "Wide cross-lines", "Wide x-lines", "Close x-lines",
    "Wide dots",   "Close dots",     "Close cross-lines"};

// The search takes the first palette entry near the colour, and current snaps to that entry's
// exact value. An undefined colour still keeps its RGB in current; only empty records that it is
// not set.
void ColorPage::ShowColour(const Color& colour, bool colourMixed, bool searchPalette) {
  mixed = colourMixed;
  current = colour.GetRGB();
  selected = chosen_ = -1;
  if (searchPalette)
    for (std::size_t i = 0; i < kAttributePalette.size(); ++i)
      if (colour.IsNearRGB(kAttributePalette[i])) {
        selected = chosen_ = static_cast<int>(i);
        current = kAttributePalette[i];
        break;
      }
  empty = mixed ? kEmptyMixed : colour.defined ? kNotEmpty : kEmpty;
}

void ColorPage::Load(const ObjectAttributes& record, unsigned uniform) {
  ShowColour(record.drawColor, !(uniform & kAttrDrawColor), true);
}

void ColorPage::ClickPalette(int entry) {
  if (entry < 0 || entry >= static_cast<int>(kAttributePalette.size())) return;
  selected = chosen_ = entry;
  empty = kNotEmpty;
  current = kAttributePalette[static_cast<std::size_t>(entry)];
  mixed = false;
  changed = true;
}

// Unchecking the box brings back the last palette entry: after a click on entry 2 and a check of
// the box, selected is -1 but chosen_ is still 2, so unchecking selects entry 2 again. With
// chosen_ at -1 the RGB in current simply stays.
void ColorPage::SetEmpty(int state) {
  mixed = false;
  if (state == kNotEmpty && chosen_ >= 0) {
    ClickPalette(chosen_);
    return;
  }
  empty = state;
  if (state != kNotEmpty) selected = -1;
  changed = true;
}

void ColorPage::SetCustom(draw::ColorRef colour) {
  // chosen_ is cleared too, or unchecking the empty box later would replace the custom colour with
  // an older palette entry.
  selected = chosen_ = -1;
  empty = kNotEmpty;
  current = colour;
  mixed = false;
  changed = true;
}

Color ColorPage::Colour() const {
  Color c = Color::FromRGB(current);
  c.defined = empty != kEmpty;
  return c;
}

void ColorPage::Apply(CmdAttrChange& command) {
  if (changed && !mixed) command.SetDrawColor(Colour());
  changed = false;
}

void ColorPage::Update(ObjectAttributes& record) {
  if (changed && !mixed) record.drawColor = Colour();
  changed = false;
}

void FillPage::Load(const ObjectAttributes& record, unsigned uniform) {
  const bool colourMixed = !(uniform & kAttrFillColor);
  ShowColour(record.fillColor, colourMixed, !colourMixed);
  typeMixed = !(uniform & kAttrFillType);
  // A type outside 0..kLastFillPattern shows as no style, and Apply and Update then leave the type
  // alone.
  style = typeMixed || record.fillType < 0 || record.fillType > kLastFillPattern ? -1 : record.fillType;
}

void FillPage::ChooseStyle(int index) {
  if (index < 0 || index > kLastFillPattern) return;
  if (index == kFillHollow) {
    empty = kEmpty;
    style = kFillSolid;
  } else {
    empty = kNotEmpty;
    style = index;
  }
  typeMixed = false;
  changed = true;
}

void FillPage::Apply(CmdAttrChange& command) {
  // Colour and style go out separately, so a mixed one is left out while the other is still sent.
  if (changed && !(mixed && typeMixed)) {
    if (!mixed && empty != kEmptyMixed) command.SetFillColor(Colour());
    if (!typeMixed && style >= 0) command.SetFillType(style);
  }
  changed = false;
}

void FillPage::Update(ObjectAttributes& record) {
  if (changed) {
    if (!mixed && empty != kEmptyMixed) record.fillColor = Colour();
    if (!typeMixed && style >= 0) record.fillType = style;
  }
  changed = false;
}

}  // namespace graph
