#pragma once
// Data that a double cannot compute with: values whose squares overflow or vanish. The run
// stops naming the species or variable, rather than printing a total that is not a number
// or giving a reason that is not the real one.
#include <span>
#include <string_view>

#include "data/AnalysisData.h"

namespace engine {

class Engine;

// The library's status of a run stopped by such values.
inline constexpr int kOutOfRangeStatus = 136;

// The species data as standardised: the species totals, the per-species sums of squares
// (before they become shares), their weighted total and the grand total. Deleted species are
// not looked at. A linear method that standardises by species norm computes each species in
// its own units: only its totals need to be numbers.
struct SpeciesSums {
  std::span<const double> totals;
  std::span<const double> squares;
  std::span<const char> deleted;
  double total = 0.0;
  double grandTotal = 0.0;
  bool linear = false;
  bool byNorm = false;
};
void requireComputableSpecies(Engine& engine, const AnalysisData& data, const SpeciesSums& sums);

// The label of species j (blank when the store holds none).
datafile::Label speciesLabel(const AnalysisData& data, std::size_t j);

// Stops the run: values of the item (e.g. "species", "environmental variable") numbered
// `number` are too large or too small (`reason`) to compute with.
[[noreturn]] void stopOutOfRange(Engine& engine, std::string_view item, int number, const datafile::Label& label,
                                 std::string_view reason);

}  // namespace engine
