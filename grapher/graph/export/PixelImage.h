#pragma once
// A rendered picture handed to the image writers: 8-bit R, G, B per pixel, the top row first.

#include <cstdint>
#include <vector>

namespace graph {

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width * height * 3 bytes
  const std::uint8_t* Row(int y) const { return rgb.data() + static_cast<std::size_t>(y) * width * 3; }
};

}  // namespace graph
