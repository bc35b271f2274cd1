#pragma once
// The printed page a graph is laid out on, in tenths of a millimetre.

namespace draw {

struct PageSetup {
  int pageWidth = 0;
  int pageHeight = 0;
  int printableWidth = 0;
  int printableHeight = 0;
  int offsetX = 0;
  int offsetY = 0;
  bool operator==(const PageSetup&) const = default;
};

}  // namespace draw
