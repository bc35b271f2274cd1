#include "distord/core/DistanceMatrixFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "dialogs/FieldValidation.h"
#include "dialogs/PointGrouping.h"
#include "distord/core/CalculationStop.h"
#include "datafilewriter/LabelsKeptApart.h"
#include "datafilewriter/Printed.h"

namespace distord {
namespace {

constexpr int kMinimumSamples = 4;

// A name as R's write.table quotes it ("s 1", an inner quote as \" or, with qmethod =
// "double", as ""): what lies between the quotes. Any other name is taken as written.
std::string withoutQuotes(std::string_view name) {
  if (name.size() < 2 || name.front() != '"' || name.back() != '"') return std::string(name);
  std::string inner;
  for (std::size_t i = 1; i + 1 < name.size(); ++i) {
    if ((name[i] == '\\' || name[i] == '"') && name[i + 1] == '"' && i + 2 < name.size()) ++i;
    inner += name[i];
  }
  return inner;
}

// The sample names of the first line. A line that begins with an empty cell has it in the
// corner above a column of row labels (the shape of spreadsheet exports and merged TAB tables).
std::vector<std::string> sampleNames(fmtio::LineSource& lines, bool& labelledRows, DistanceMatrix& matrix) {
  std::string header;
  if (!lines.next(header)) throw CalculationStop("Error parsing sample names!");
  // Names separated by blanks (R's default export) or a data file taken for a matrix: told as
  // such, not as a matrix of too few samples. Blanks cannot separate names that may hold them.
  if (header.find('\t') == std::string::npos)
    throw CalculationStop("Error reading distance matrix:\r\nNo TAB on row 1: the matrix must be TAB-separated!");
  // The corner cell is empty, or in quotes as R writes it with col.names = NA.
  const std::size_t corner = header.front() == '\t' ? 1 : header.starts_with("\"\"\t") ? 3 : 0;
  labelledRows = corner > 0;
  std::vector<std::string> names;
  try {
    // Each name becomes the label the output file keeps of it, numbered where the cut makes it
    // an earlier one's, so that each sample keeps a label of its own; the report lists those
    // numbered and those cut.
    datafile::LabelsKeptApart labels;
    std::size_t start = corner;
    for (;;) {
      const std::size_t tab = header.find('\t', start);
      names.push_back(
          labels.give(withoutQuotes(std::string_view(header).substr(start, std::min(tab, header.size()) - start))));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    matrix.numberedNames = labels.numbered();
    matrix.cutNames = labels.cut();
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

// A field is a distance only as a whole number in the C locale, blanks around it allowed: a
// label, "0,54" or "1.2 m" is refused, never read as the number it begins with; so is a number
// no distance can hold (infinite, not a number).
bool parseDistance(std::string_view field, double& value) {
  const std::optional<double> number = platform::wholeNumber(std::string(field));
  if (!number || !std::isfinite(*number)) return false;
  value = *number;
  return true;
}

int fieldCount(std::string_view row) {
  int count = 0;
  std::size_t position = 0;
  std::string_view field;
  while (nextField(row, position, field)) ++count;
  return count;
}

// A distance of a sample to itself that is not 0 means the columns were not read as written
// (a row label read as a distance, or a header with a name too many); rounding in the program
// that wrote the matrix is allowed for, relative to the matrix's largest distance.
void requireZeroDiagonal(const DistanceMatrix& matrix) {
  double largest = 0.0;
  for (const double d : matrix.distances) largest = std::max(largest, std::fabs(d));
  for (int i = 0; i < matrix.samples; ++i)
    if (std::fabs(matrix.at(i, i)) > 1e-6 * largest)
      throw CalculationStop(formatting::printed(
          "Error reading distance matrix:\r\nThe distance of sample %i to itself (row %i) is %g, not 0:\r\n"
          "the rows do not match the sample names!",
          i + 1, i + 2, static_cast<double>(matrix.at(i, i))));
}

}  // namespace

DistanceMatrix readDistanceMatrix(fmtio::LineSource& lines, platform::WorkProgress& progress) {
  DistanceMatrix matrix;
  bool labelledRows = false;
  matrix.names = sampleNames(lines, labelledRows, matrix);
  matrix.samples = static_cast<int>(matrix.names.size());

  // The matrix grows row by row as the file gives them, so a header of many names alone
  // never claims memory for rows the file does not hold.
  std::string row;
  platform::PointGroupingColumns groupings;
  for (int i = 0; i < matrix.samples; ++i) {
    progress.report(kReadingStage, static_cast<double>(i) / matrix.samples);
    const int lineNumber = i + 2;
    if (!lines.next(row)) throw CalculationStop(formatting::printed("Error reading distance matrix, at row %i!", lineNumber));
    // Rows one field longer than the header are led by their labels, whose corner cell the
    // header left out (as R's write.table does): the first row decides, the others follow it.
    const int fields = fieldCount(row);
    if (i == 0 && fields == matrix.samples + 1) labelledRows = true;
    if (fields > matrix.samples + (labelledRows ? 1 : 0))
      throw CalculationStop(formatting::printed("Error reading distance matrix:\r\nRow %i has %i fields, more than %s%i distances!",
                                                lineNumber, fields, labelledRows ? "a label and " : "", matrix.samples));
    std::size_t position = 0;
    std::string_view field;
    if (labelledRows) nextField(row, position, field);
    try {
      for (int j = 0; j < matrix.samples; ++j) {
        double value = 0.0;
        if (!nextField(row, position, field) || !parseDistance(field, value)) {
          const auto comma = platform::numberAdvice(std::string(field));
          throw CalculationStop(
              formatting::printed("Error reading distance matrix:\r\nCannot parse column %i on row %i!", j + 1, lineNumber) +
              (comma ? "\r\n" + *comma : std::string()));
        }
        matrix.distances.push_back(value);
        groupings.note(static_cast<std::size_t>(j), static_cast<std::size_t>(lineNumber), std::string(field));
      }
    } catch (const std::bad_alloc&) {
      throw CalculationStop("Out of memory allocating distance matrix!");
    }
  }
  // A point that may group digits is read only where its column tells it is a decimal point.
  if (const auto doubt = groupings.doubt())
    throw CalculationStop(formatting::printed("Error reading distance matrix:\r\nColumn %i on row %i reads two ways!\r\n",
                                              static_cast<int>(doubt->column) + 1, static_cast<int>(doubt->row)) +
                          "\"" + platform::wholeNumberText(doubt->text) + "\" " + doubt->readings + ".");
  requireZeroDiagonal(matrix);
  return matrix;
}

}  // namespace distord
