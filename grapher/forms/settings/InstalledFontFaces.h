#pragma once
// The scalable font families this system offers, each with the scripts it covers, for the
// font page.

#include <vector>

#include "graph/pages/FontPage.h"

namespace gradplot {

std::vector<graph::FontFace> InstalledFontFaces();

}  // namespace gradplot
