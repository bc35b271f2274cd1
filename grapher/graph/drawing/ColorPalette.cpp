/*
 * Counts the uses of each colour and makes a palette of at most 64 from the counts. Colours added
 * later reach the palette at the next CreatePalette.
 */
#include "graph/drawing/ColorPalette.h"

#include <algorithm>

namespace graph {

ColorPalette::ColorPalette() {
  AddColor(draw::Rgb(255, 255, 255));
  AddColor(draw::Rgb(255, 0, 0));
}

void ColorPalette::Reset() {
  entries_.clear();
  palette_.clear();
}

bool ColorPalette::AddColor(draw::ColorRef colour) {
  for (Entry& e : entries_)
    if (e.colour == colour) {
      ++e.count;
      return false;
    }
  entries_.push_back({1, colour});
  return true;
}

bool ColorPalette::CreatePalette() {
  if (entries_.empty()) return false;
  // The stable sort leaves equally used colours in the order they were added.
  std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.count > b.count; });
  palette_.clear();
  for (std::size_t i = 0; i < std::min(kPaletteSize, entries_.size()); ++i) palette_.push_back(entries_[i].colour);
  return true;
}

}  // namespace graph
