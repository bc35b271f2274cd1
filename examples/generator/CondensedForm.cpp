// Condensed form: per sample, records of its number and as many couplets (variable number,
// value) as fit 80 columns; a sample with more non-zero values takes further records with the
// same number, an empty sample one record with its number alone.
#include <algorithm>

#include "generator/DataFileForms.h"
#include "generator/Layout.h"

namespace gradgen {
namespace {

constexpr int kMostCouplets = 100;

// A reader learns the number of variables from the highest variable number in a couplet;
// when the last variable is zero everywhere, sample 1 names it with an explicit zero.
std::vector<Entry> firstSample(const Table& table) {
  int highest = 0;
  for (const auto& sample : table.samples) {
    if (!sample.empty()) highest = std::max(highest, sample.back().variable);
  }
  std::vector<Entry> entries = table.samples.front();
  if (highest < table.variables) entries.push_back({table.variables, 0.0});
  return entries;
}

}  // namespace

void writeCondensed(std::ostream& stream, const Table& table) {
  const Widths widths = widthsFor(table);
  const int couplets =
      std::clamp((kRecordColumns - widths.sample) / (widths.variable + widths.value), 1, kMostCouplets);
  const std::string format = "(I" + std::to_string(widths.sample) + "," + std::to_string(couplets) + "(I" +
                             std::to_string(widths.variable) + "," + realDescriptor(table, widths) + "))";

  Output out(stream);
  writeHeader(out, table, format, std::to_string(couplets));
  const auto writeSample = [&](long number, const std::vector<Entry>& entries) {
    std::size_t first = 0;
    do {
      out.integer(number, widths.sample);
      const std::size_t last = std::min(entries.size(), first + static_cast<std::size_t>(couplets));
      for (std::size_t k = first; k < last; ++k) {
        out.integer(entries[k].variable, widths.variable);
        out.real(entries[k].value, widths.value, table.decimals);
      }
      out.endLine();
      first = last;
    } while (first < entries.size());
  };
  for (std::size_t i = 0; i < table.samples.size(); ++i) {
    writeSample(static_cast<long>(i + 1), i == 0 ? firstSample(table) : table.samples[i]);
  }
  writeSample(0, {});
  writeLabels(out, table);
}

}  // namespace gradgen
