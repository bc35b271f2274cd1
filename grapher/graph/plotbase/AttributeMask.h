#pragma once
// How an attribute plot is kept in the item mask of its request: the labelling in bits 24-26 and
// the model type less one in bits 29-30. A mask without labelling is no attribute plot.

#include <cstdint>

namespace graph {

struct AttributeMask {
  int labelling = 0;  // 0 no attribute plot, 1 no labels .. 4 values
  int model = 0;      // 0 no attribute plot, 1 symbols .. 4 GAM

  static AttributeMask Decode(std::uint32_t itemMask) {
    const int labelling = static_cast<int>((itemMask >> 24) & 7);
    return {labelling, labelling ? static_cast<int>((itemMask >> 29) & 3) + 1 : 0};
  }
  std::uint32_t Encode() const {
    return static_cast<std::uint32_t>(labelling) << 24 | static_cast<std::uint32_t>(model - 1) << 29;
  }
};

}  // namespace graph
