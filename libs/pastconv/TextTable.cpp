#include "TextTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace pastconv {
namespace {

// The sizes a data file may have for the suite's reader.
constexpr int kMaxVariables = 5000;
constexpr int kMaxSamples = 25000;
constexpr std::size_t kLabelLength = 8;

using Grid = std::vector<std::vector<std::string_view>>;

Grid cellsOf(std::string_view text, int skipLines) {
  Grid grid;
  std::size_t start = 0;
  int line = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view row = text.substr(start, end - start);
    if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
    start = end + 1;
    if (line++ < skipLines) continue;
    std::vector<std::string_view> cells;
    std::size_t from = 0;
    for (;;) {
      const std::size_t tab = row.find('\t', from);
      cells.push_back(row.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
      if (tab == std::string_view::npos) break;
      from = tab + 1;
    }
    grid.push_back(std::move(cells));
  }
  // Spreadsheets end the copy with a line end; blank lines at the end hold no samples.
  while (!grid.empty() && grid.back().size() == 1 && grid.back()[0].find_first_not_of(' ') == std::string_view::npos)
    grid.pop_back();
  return grid;
}

std::string_view trimmed(std::string_view cell) {
  const std::size_t first = cell.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return cell.substr(first, cell.find_last_not_of(' ') - first + 1);
}

std::string generated(const char* shortPattern, const char* longPattern, int number) {
  char text[32];
  std::snprintf(text, sizeof text, number < 10000 ? shortPattern : longPattern, number);
  return text;
}

std::string label(std::string_view cell, bool isVariable, int number) {
  const std::string_view text = trimmed(cell);
  if (text.empty()) return isVariable ? generated("Var%04d", "Var%05d", number) : generated("Samp%04d", "Sam%05d", number);
  return std::string(text.substr(0, kLabelLength));
}

Result parseValue(std::string_view cell, bool emptyIsZero, float& value) {
  std::string_view text = trimmed(cell);
  if (text.empty()) {
    value = 0.0f;
    return emptyIsZero ? Result::Converted : Result::EmptyCell;
  }
  if (text.front() == '+') text.remove_prefix(1);
  double parsed = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size()) return Result::NotANumber;
  value = static_cast<float>(parsed);
  return std::isfinite(value) ? Result::Converted : Result::NotANumber;
}

// A NUL would end the label early and a CR would be taken for a line end when the file is
// read back: such a label cannot be written as the user copied it.
bool holdsControl(std::string_view cell) { return cell.find_first_of(std::string_view("\0\r", 2)) != std::string_view::npos; }

bool isBlank(const std::vector<std::string_view>& row) {
  return std::all_of(row.begin(), row.end(), [](std::string_view cell) { return trimmed(cell).empty(); });
}

}  // namespace

Result parseTextTable(std::string_view text, const TableLayout& layout, LabelledTable& table, StoppingCell* stop) {
  const Grid grid = cellsOf(text, layout.skipLines);
  // A blank line inside the table is no sample of zeros: the copy was not what the user meant.
  if (std::any_of(grid.begin(), grid.end(), isBlank)) return Result::BlankRow;
  // The first row holds the labels of what the columns are, the first column those of the rows.
  const bool rowsAreSamples = !layout.samplesInColumns;
  const bool headerRow = rowsAreSamples ? !layout.generateVariableLabels : !layout.generateSampleLabels;
  const bool headerColumn = rowsAreSamples ? !layout.generateSampleLabels : !layout.generateVariableLabels;
  const std::size_t firstRow = headerRow ? 1 : 0;
  const std::size_t firstColumn = headerColumn ? 1 : 0;
  std::size_t columns = 0;
  for (const auto& row : grid) columns = std::max(columns, row.size());
  if (grid.size() <= firstRow || columns <= firstColumn) return Result::NoTable;
  const std::size_t bodyRows = grid.size() - firstRow, bodyColumns = columns - firstColumn;

  const std::size_t samples = rowsAreSamples ? bodyRows : bodyColumns;
  const std::size_t variables = rowsAreSamples ? bodyColumns : bodyRows;
  if (samples > static_cast<std::size_t>(kMaxSamples) || variables > static_cast<std::size_t>(kMaxVariables))
    return Result::TooLarge;
  table.samples = static_cast<int>(samples);
  table.variables = static_cast<int>(variables);
  table.values.assign(samples * variables, 0.0f);

  auto cell = [&grid](std::size_t r, std::size_t c) {
    return c < grid[r].size() ? grid[r][c] : std::string_view();
  };
  for (std::size_t r = 0; r < bodyRows; ++r)
    for (std::size_t c = 0; c < bodyColumns; ++c) {
      const std::size_t sample = rowsAreSamples ? r : c, variable = rowsAreSamples ? c : r;
      const std::string_view value = cell(firstRow + r, firstColumn + c);
      if (const Result result = parseValue(value, layout.emptyCellsAreZero, table.values[sample * variables + variable]);
          result != Result::Converted) {
        if (stop)
          *stop = {static_cast<std::size_t>(std::max(layout.skipLines, 0)) + firstRow + r + 1, firstColumn + c + 1,
                   std::string(value)};
        return result;
      }
    }

  for (std::size_t c = 0; c < bodyColumns; ++c) {
    const std::string_view text = headerRow ? cell(0, firstColumn + c) : std::string_view();
    if (holdsControl(text)) return Result::ControlInLabel;
    (rowsAreSamples ? table.variableNames : table.sampleNames).push_back(label(text, rowsAreSamples, static_cast<int>(c) + 1));
  }
  for (std::size_t r = 0; r < bodyRows; ++r) {
    const std::string_view text = headerColumn ? cell(firstRow + r, 0) : std::string_view();
    if (holdsControl(text)) return Result::ControlInLabel;
    (rowsAreSamples ? table.sampleNames : table.variableNames).push_back(label(text, !rowsAreSamples, static_cast<int>(r) + 1));
  }
  return Result::Converted;
}

}  // namespace pastconv
