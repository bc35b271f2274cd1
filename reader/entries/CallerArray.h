#pragma once
// A caller's array as a span: `count` entries of `width` elements each, as the caller passed
// the count; empty for a count of 0 or less.
#include <cstddef>
#include <span>

namespace readerentry {

template <class T>
std::span<T> callerArray(T* array, int count, std::size_t width = 1) {
  if (count <= 0) return {};
  return {array, static_cast<std::size_t>(count) * width};
}

}  // namespace readerentry
