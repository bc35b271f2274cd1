#pragma once
// The engine counts samples and species with int; its vectors are indexed with std::size_t.
#include <cstddef>

namespace engine {

inline std::size_t at(int index) { return static_cast<std::size_t>(index); }

}  // namespace engine
