#pragma once
// The random stream of each part of the simulation (see Rng).
#include <cstdint>

namespace gradgen {

inline constexpr std::uint64_t kSiteStream = 1;
inline constexpr std::uint64_t kNicheStream = 2;
inline constexpr std::uint64_t kAbundanceStream = 3;
inline constexpr std::uint64_t kNameStream = 4;
inline constexpr std::uint64_t kMeasurementStream = 5;

}  // namespace gradgen
