/*
 * Keeps the chosen resolution, its list index and the pixel size in step: the constructor maps the
 * wanted resolution to a list entry, and SelectResolution derives the rest from that entry.
 */
#include "graph/export/BitmapExportOptions.h"

#include <cmath>
#include <cstdlib>

namespace graph {

// At 100 dpi, 210 mm comes to 826.77 and gives 826 pixels.
int PixelsAt(double dpi, double millimetres) { return static_cast<int>(dpi / 25.4 * millimetres); }

const std::vector<std::string>& BitmapExportOptions::ResolutionTexts() {
  static const std::vector<std::string> texts{" 25", " 75", "100", "150", "200", "300", "600"};
  return texts;
}

BitmapExportOptions::BitmapExportOptions(double widthMm, double heightMm, double resolution, bool png,
                                         int colourDepth)
    : widthMm_(widthMm), heightMm_(heightMm), resolution_(resolution), png_(png), colourDepth_(colourDepth) {
  if (!png_ && colourDepth_ != 0 && colourDepth_ != 1) colourDepth_ = 1;
  const std::vector<std::string>& texts = ResolutionTexts();
  int index = 2;  // "100"
  // The first entry within 1 wins: 299.5 selects "300", while 96 matches none and leaves index 2.
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (std::fabs(std::atof(texts[i].c_str()) - resolution) <= 1) {
      index = static_cast<int>(i);
      break;
    }
  SelectResolution(index);
}

void BitmapExportOptions::SelectResolution(int index) {
  const std::vector<std::string>& texts = ResolutionTexts();
  if (index < 0 || index >= static_cast<int>(texts.size())) {
    // resolution_ keeps its last value here; only the index and the size are reset.
    selected_ = -1;
    pixelWidth_ = pixelHeight_ = 0;
    return;
  }
  selected_ = index;
  // The list's value replaces the one passed in, so 299.5 becomes 300.
  resolution_ = std::atof(texts[static_cast<std::size_t>(index)].c_str());
  pixelWidth_ = PixelsAt(resolution_, widthMm_);
  pixelHeight_ = PixelsAt(resolution_, heightMm_);
}

}  // namespace graph
