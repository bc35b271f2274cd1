#pragma once
// Arrays of a calculation, sized without overflow; a table too large for memory stops the
// calculation with the message of the array that could not be made.
#include <cstddef>
#include <limits>
#include <new>
#include <vector>

#include "distord/core/CalculationStop.h"

namespace distord {

template <class T>
std::vector<T> zeroedArray(std::size_t rows, std::size_t columns, const char* outOfMemoryMessage) {
  constexpr std::size_t kMaxElements = std::numeric_limits<std::ptrdiff_t>::max() / sizeof(T);
  if (columns != 0 && rows > kMaxElements / columns) throw CalculationStop(outOfMemoryMessage);
  try {
    return std::vector<T>(rows * columns, T{});
  } catch (const std::bad_alloc&) {
    throw CalculationStop(outOfMemoryMessage);
  } catch (const std::length_error&) {
    throw CalculationStop(outOfMemoryMessage);
  }
}

}  // namespace distord
