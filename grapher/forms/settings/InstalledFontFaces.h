#pragma once
// The scalable font families this system offers, each with the scripts it covers, for the
// font page.

#include <string>
#include <vector>

#include "graph/pages/FontPage.h"

namespace gradplot {

std::vector<graph::FontFace> InstalledFontFaces();

// The family a face name is drawn in on this system: the name when it is installed, else the
// family put in its place (the application's font for an empty name).
std::string DrawnFontFace(const std::string& face);

}  // namespace gradplot
