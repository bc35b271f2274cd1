#include "DistanceMatrixFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "Allocation.h"
#include "CalculationStop.h"
#include "Printed.h"

namespace distord {
namespace {

constexpr int kMinimumSamples = 4;

std::vector<std::string> sampleNames(fmtio::LineSource& lines) {
  std::string header;
  if (!lines.next(header)) throw CalculationStop("Error parsing sample names!");
  std::vector<std::string> names;
  try {
    std::size_t start = 0;
    for (;;) {
      const std::size_t tab = header.find('\t', start);
      names.push_back(header.substr(start, std::min(tab, header.size()) - start).substr(0, kNameLength));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
  } catch (const std::bad_alloc&) {
    throw CalculationStop("Cannot allocate memory for sample names!");
  }
  if (names.size() < static_cast<std::size_t>(kMinimumSamples))
    throw CalculationStop("There are less than 4 samples in the data!");
  if (header.back() == '\t') throw CalculationStop("Error parsing sample names!");  // the last name is missing
  return names;
}

// The next field of a row; runs of separators count as one.
bool nextField(std::string_view row, std::size_t& position, std::string_view& field) {
  constexpr std::string_view kSeparators = "\t\r\n";
  const std::size_t start = row.find_first_not_of(kSeparators, position);
  if (start == std::string_view::npos) return false;
  const std::size_t end = std::min(row.find_first_of(kSeparators, start), row.size());
  field = row.substr(start, end - start);
  position = end;
  return true;
}

// A field reads as the number that begins it, in the C locale; a field that does not begin
// with a number reads as 0. A number no distance can hold (infinite, not a number, or beyond
// single precision) is refused.
bool parseDistance(std::string_view field, float& value) {
  std::size_t start = field.find_first_not_of(" \f\v");
  if (start == std::string_view::npos) {
    value = 0.0f;
    return true;
  }
  if (field[start] == '+') ++start;
  double parsed = 0.0;
  const auto [end, error] = std::from_chars(field.data() + start, field.data() + field.size(), parsed);
  if (error == std::errc::invalid_argument) parsed = 0.0;
  else if (error != std::errc()) return false;
  (void)end;
  value = static_cast<float>(parsed);
  return std::isfinite(value);
}

}  // namespace

DistanceMatrix readDistanceMatrix(fmtio::LineSource& lines) {
  DistanceMatrix matrix;
  matrix.names = sampleNames(lines);
  matrix.samples = static_cast<int>(matrix.names.size());
  const auto n = static_cast<std::size_t>(matrix.samples);
  matrix.distances = zeroedArray<float>(n, n, "Out of memory allocating distance matrix!");

  std::string row;
  for (int i = 0; i < matrix.samples; ++i) {
    const int lineNumber = i + 2;
    if (!lines.next(row)) throw CalculationStop(tools::printed("Error reading distance matrix, at row %i!", lineNumber));
    std::size_t position = 0;
    for (int j = 0; j < matrix.samples; ++j) {
      std::string_view field;
      if (!nextField(row, position, field) || !parseDistance(field, matrix.at(i, j)))
        throw CalculationStop(
            tools::printed("Error reading distance matrix:\r\nCannot parse column %i on row %i!", j + 1, lineNumber));
    }
  }
  return matrix;
}

}  // namespace distord
