#pragma once
// The colours a graph uses, counted, and the palette of the most used ones that a view or the
// clipboard hands to the display.

#include <cstdint>
#include <utility>
#include <vector>

#include "draw/DrawTypes.h"

namespace graph {

class ColorPalette {
 public:
  static constexpr std::size_t kPaletteSize = 64;  // a true-colour display has no palette of its own

  struct Entry {
    std::int32_t count;
    draw::ColorRef colour;
  };

  // Starts with white and red, each used once.
  ColorPalette();
  // No entries (the defaults are not added again) and no palette.
  void Reset();
  // Counts one use of the colour; true when it is new.
  bool AddColor(draw::ColorRef colour);
  // Sorts the entries, most used first, and makes the palette of the first of them; false
  // without entries.
  bool CreatePalette();

  const std::vector<Entry>& Entries() const { return entries_; }
  const std::vector<draw::ColorRef>& Palette() const { return palette_; }
  // Hands the palette to another owner; the next CreatePalette makes a new one.
  std::vector<draw::ColorRef> TakePalette() { return std::exchange(palette_, {}); }

 private:
  std::vector<Entry> entries_;
  std::vector<draw::ColorRef> palette_;
};

}  // namespace graph
