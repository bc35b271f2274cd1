#pragma once
// A rendered picture handed to the image writers: one 32-bit word a pixel, 0xFFRRGGBB, the top
// row first. It is the raster engine's own format, so the graph is drawn straight into it.

#include <cstdint>
#include <vector>

#include "graph/export/PictureAllocator.h"

namespace graph {

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t, PictureAllocator<std::uint32_t>> pixels;  // width * height words
  const std::uint32_t* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
};

inline std::uint8_t RedOf(std::uint32_t pixel) { return static_cast<std::uint8_t>(pixel >> 16); }
inline std::uint8_t GreenOf(std::uint32_t pixel) { return static_cast<std::uint8_t>(pixel >> 8); }
inline std::uint8_t BlueOf(std::uint32_t pixel) { return static_cast<std::uint8_t>(pixel); }
// The resolution that picture files record, in pixels per metre (truncated).
inline std::uint32_t PixelsPerMetre(int dpi) { return static_cast<std::uint32_t>(dpi * 39.37008); }

inline std::uint32_t PixelOf(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return 0xFF000000u | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | b;
}

}  // namespace graph
