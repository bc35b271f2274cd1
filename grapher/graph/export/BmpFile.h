#pragma once
// Device-independent bitmap files of a rendered picture: 24 bits without a colour table, or
// 8 bits with a 256-entry table; rows bottom-up, each padded to 4 bytes.

#include <string>
#include <vector>

#include "draw/DrawTypes.h"
#include "graph/export/PixelImage.h"

namespace graph {

class GraphDoc;

std::string EncodeBmp24(const PixelImage& image, int dpi);

// The colour table holds the palette's colours first (at most 256), the rest black; each pixel
// takes the nearest colour of the palette (squared RGB distance), so antialiased edges fall to
// the closer of their two colours.
std::string EncodeBmp8(const PixelImage& image, int dpi, const std::vector<draw::ColorRef>& palette);

// The graph's colours counted by use, most used first, as its views realise them.
std::vector<draw::ColorRef> GraphPalette(const GraphDoc& doc);

// The 256 colours of an 8-bit file of a graph drawn with antialiasing: the graph's own colours,
// a ramp of greys (the edges of black text and lines on white) and each colour blended with
// the white background at a quarter, a half and three quarters, the most used colours first.
std::vector<draw::ColorRef> BitmapColourTable(const std::vector<draw::ColorRef>& graphColours);

}  // namespace graph
