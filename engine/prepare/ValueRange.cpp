#include "prepare/ValueRange.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "format/FormatWriter.h"
#include "input/InputAbort.h"

namespace engine {
namespace {

// Below this a value's square is no longer a normal double.
const double kSmallestSquarable = std::sqrt(std::numeric_limits<double>::min());

// The largest magnitude of each species' values as read (the stored value carries the
// weights of the input), over the active samples.
std::vector<double> largestValues(const AnalysisData& data) {
  const SpeciesStore& sp = data.species;
  std::vector<double> largest(static_cast<std::size_t>(sp.nspec), 0.0);
  for (std::size_t i = 0; i < static_cast<std::size_t>(sp.nsamp); ++i)
    for (int p = sp.ibeg[i]; p < sp.iend[i]; ++p) {
      const auto j = static_cast<std::size_t>(sp.ispec[static_cast<std::size_t>(p)]);
      const double weight = data.sampleWeights[i] * data.speciesWeights[j];
      largest[j] = std::fmax(largest[j], std::fabs(sp.yval[static_cast<std::size_t>(p)] / weight));
    }
  return largest;
}

// The species whose value is largest, or the first that is not a number.
std::size_t largestOf(std::span<const double> v, std::span<const char> deleted) {
  std::size_t at = 0;
  for (std::size_t j = 0; j < v.size(); ++j) {
    if (deleted[j]) continue;
    if (!std::isfinite(v[j])) return j;
    if (deleted[at] || v[j] > v[at]) at = j;
  }
  return at;
}

[[noreturn]] void stopSpecies(Engine& e, const AnalysisData& data, std::size_t j, std::string_view reason) {
  stopOutOfRange(e, "species", static_cast<int>(j) + 1, speciesLabel(data, j), reason);
}

}  // namespace

datafile::Label speciesLabel(const AnalysisData& data, std::size_t j) {
  const auto& labels = data.species.speciesLabels;
  return j < labels.size() ? labels[j] : datafile::Label::fromText("");
}

void stopOutOfRange(Engine& e, std::string_view item, int number, const datafile::Label& label,
                    std::string_view reason) {
  const std::string text = fmtio::write("(' ***ABORT*** Values of ',A,I5,' (',A,') are too ',A,' to compute with')",
                                        {std::string(item), number, label.trimmed(), std::string(reason)});
  stopInput(e, text, kOutOfRangeStatus, singleLine(text.substr(1)));
}

void requireComputableSpecies(Engine& e, const AnalysisData& data, const SpeciesSums& sums) {
  const std::size_t m = sums.squares.size();
  if (!std::isfinite(sums.grandTotal)) stopSpecies(e, data, largestOf(sums.totals, sums.deleted), "large");
  if (sums.linear)
    for (std::size_t j = 0; j < m; ++j)
      if (!sums.deleted[j] && !std::isfinite(sums.totals[j])) stopSpecies(e, data, j, "large");
  if (sums.linear && sums.byNorm) return;
  for (std::size_t j = 0; j < m; ++j) {
    if (sums.deleted[j] || std::isfinite(sums.squares[j])) continue;
    if (sums.linear) stopSpecies(e, data, j, "large");
    // A unimodal share is the species' chi-square over its part of the grand total: it
    // overflows when that part is too small, whatever the values themselves.
    const std::string text = fmtio::write(
        "(' ***ABORT*** Total inertia is not a finite number: the total of species',I5,' (',A,')'/"
        "' is too small beside the grand total to compute with')",
        {static_cast<int>(j) + 1, speciesLabel(data, j).trimmed()});
    stopInput(e, text, kOutOfRangeStatus, singleLine(text.substr(1)));
  }
  if (!std::isfinite(sums.total)) stopSpecies(e, data, largestOf(sums.squares, sums.deleted), "large");
  if (!sums.linear) return;  // unimodal methods compute in shares of the grand total: any scale will do
  const std::vector<double> largest = largestValues(data);
  for (std::size_t j = 0; j < m; ++j)
    if (!sums.deleted[j] && largest[j] > 0.0 && largest[j] < kSmallestSquarable) stopSpecies(e, data, j, "small");
}

}  // namespace engine
