#pragma once
// A stretch of a text by its bytes: where a writer put a name among the rest of a line.
#include <cstddef>

namespace platform {

struct TextSpan {
  std::size_t from;
  std::size_t length;
  bool operator==(const TextSpan&) const = default;
};

}  // namespace platform
