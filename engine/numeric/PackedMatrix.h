#pragma once
// Packed symmetric matrices: the lower triangle with the diagonal, row after row. With
// 0-based indices, element (i, j), j <= i, is at i(i+1)/2 + j; (i, j) and (j, i) are one cell.
#include <cstddef>
#include <utility>

namespace engine {

constexpr std::size_t packedIndex(std::size_t i, std::size_t j) {
  if (j > i) std::swap(i, j);
  return i * (i + 1) / 2 + j;
}

constexpr std::size_t packedSize(std::size_t order) { return order * (order + 1) / 2; }

}  // namespace engine
