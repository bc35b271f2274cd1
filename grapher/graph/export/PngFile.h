#pragma once
// PNG encoding of a rendered picture through libpng: 8-bit RGB, no interlace, the top row first,
// and the resolution it was rendered at, so that a reader sizes it as chosen.

#include <string>
#include <vector>

#include "graph/export/PixelImage.h"

namespace graph {

struct PngResult {
  bool ok = false;
  std::string bytes;
  // The message box text of a failure.
  std::string error;
  // Texts of libpng's warnings ("Problem in PNG library..."); they do not stop the writing.
  std::vector<std::string> warnings;
};

PngResult EncodePng(const PixelImage& image, int dpi);

}  // namespace graph
