#include "pastconv/TextTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <deque>
#include <optional>

#include "datafilewriter/LabelText.h"
#include "datafilewriter/LabelsKeptApart.h"
#include "dialogs/PointGrouping.h"
#include "pastconv/CellNumber.h"

namespace pastconv {
namespace {

// The sizes a data file may have for the suite's reader.
constexpr int kMaxVariables = 5000;
constexpr int kMaxSamples = 25000;

// The cells row by row; a quoted cell's text is kept in `unquoted`, which the views point into.
struct Grid {
  std::vector<std::vector<std::string_view>> rows;
  std::deque<std::string> unquoted;
};

bool endsCell(std::string_view text, std::size_t at) {
  if (at >= text.size() || text[at] == '\t' || text[at] == '\n') return true;
  return text[at] == '\r' && (at + 1 == text.size() || text[at + 1] == '\n');
}

// Where the quoted cell that opens at `open` closes: the quote followed by the cell's end, with
// each doubled quote inside taken as one. Nothing when the cell is not quoted that way: its
// quotes are then its own characters.
std::optional<std::size_t> closingQuote(std::string_view text, std::size_t open) {
  for (std::size_t at = open + 1; (at = text.find('"', at)) != std::string_view::npos; at += 2) {
    if (at + 1 < text.size() && text[at + 1] == '"') continue;
    if (endsCell(text, at + 1)) return at;
    return std::nullopt;
  }
  return std::nullopt;
}

// A quoted cell's text: a doubled quote is one, and a line break or TAB inside is a blank.
std::string unquote(std::string_view inside) {
  std::string text;
  for (std::size_t at = 0; at < inside.size(); ++at) {
    const char c = inside[at];
    if (c == '"') ++at;  // the first of a doubled pair
    if (c == '\r' && at + 1 < inside.size() && inside[at + 1] == '\n') ++at;
    text += c == '\n' || c == '\r' || c == '\t' ? ' ' : c;
  }
  return text;
}

// Spreadsheets put a cell that holds a line break, a TAB or a quote in quotes, so a quoted cell
// is read whole; any other cell ends at a TAB or the line's end.
Grid cellsOf(std::string_view text, int skipLines) {
  Grid grid;
  std::size_t at = 0;
  for (int line = 0; at < text.size(); ++line) {
    std::vector<std::string_view> cells;
    for (;;) {
      const bool quoted = at < text.size() && text[at] == '"';
      const std::optional<std::size_t> close = quoted ? closingQuote(text, at) : std::nullopt;
      if (close) {
        grid.unquoted.push_back(unquote(text.substr(at + 1, *close - at - 1)));
        cells.push_back(grid.unquoted.back());
        at = *close + 1;
        if (at < text.size() && text[at] == '\r') ++at;
      } else {
        const std::size_t end = std::min(text.find_first_of("\t\n", at), text.size());
        std::string_view cell = text.substr(at, end - at);
        const bool endsLine = end == text.size() || text[end] == '\n';
        if (endsLine && !cell.empty() && cell.back() == '\r') cell.remove_suffix(1);
        cells.push_back(cell);
        at = end;
      }
      if (at >= text.size() || text[at] == '\n') break;
      ++at;  // the TAB
    }
    ++at;  // the line end
    if (line >= skipLines) grid.rows.push_back(std::move(cells));
  }
  // Spreadsheets end the copy with a line end; blank lines at the end hold no samples.
  while (!grid.rows.empty() && grid.rows.back().size() == 1 &&
         grid.rows.back()[0].find_first_not_of(' ') == std::string_view::npos)
    grid.rows.pop_back();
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
  return datafile::labelText(text);
}

// Rows shorter than the table, whose missing cells become 0, and rows with cells past the row
// of labels, whose columns get made-up labels: the user is told of both.
void noteRaggedRows(const std::vector<std::vector<std::string_view>>& grid, bool headerRow, std::size_t columns,
                    std::size_t rowsBefore, TableNotes& notes) {
  const std::size_t labelled = headerRow ? grid[0].size() : columns;
  if (headerRow) notes.labelRow = rowsBefore + 1;
  for (std::size_t r = headerRow ? 1 : 0; r < grid.size(); ++r) {
    if (grid[r].size() < labelled) notes.shortRows.push_back(rowsBefore + r + 1);
    if (grid[r].size() > labelled) notes.longRows.push_back(rowsBefore + r + 1);
  }
}

// The cell's value; a number the data file cannot keep as copied is noted with what it becomes.
Result parseValue(std::string_view cell, bool emptyIsZero, double& value, ChangedValue place, TableNotes& notes) {
  const std::string_view text = trimmed(cell);
  if (text.empty()) {
    value = 0.0;
    if (!emptyIsZero) return Result::EmptyCell;
    // An empty cell written as 0 is a value the table did not hold: the user is told where.
    notes.emptyCells.emplace_back(place.row, place.column);
    return Result::Converted;
  }
  const std::optional<CellNumber> number = cellNumber(text);
  if (!number) return Result::NotANumber;
  value = number->value;
  if (!number->kept) {
    place.copied = std::string(text);
    place.written = number->written;
    notes.changedValues.push_back(std::move(place));
  }
  return Result::Converted;
}

// A NUL would end the label early and a CR would be taken for a line end when the file is
// read back: such a label cannot be written as the user copied it.
bool holdsControl(std::string_view cell) { return cell.find_first_of(std::string_view("\0\r", 2)) != std::string_view::npos; }

bool isBlank(const std::vector<std::string_view>& row) {
  return std::all_of(row.begin(), row.end(), [](std::string_view cell) { return trimmed(cell).empty(); });
}

}  // namespace

Result parseTextTable(std::string_view text, const TableLayout& layout, LabelledTable& table, StoppingCell* stop,
                      const StageDone& done) {
  if (done) done(0.0);
  const Grid cells = cellsOf(text, layout.skipLines);
  const auto& grid = cells.rows;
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
  table.values.assign(samples * variables, 0.0);

  const std::size_t rowsBefore = static_cast<std::size_t>(std::max(layout.skipLines, 0));
  auto cell = [&grid](std::size_t r, std::size_t c) {
    return c < grid[r].size() ? grid[r][c] : std::string_view();
  };
  platform::PointGroupingColumns groupings(layout.desktop);
  for (std::size_t r = 0; r < bodyRows; ++r) {
    if (done) done(static_cast<double>(r) / static_cast<double>(bodyRows));
    for (std::size_t c = 0; c < bodyColumns; ++c) {
      const std::size_t sample = rowsAreSamples ? r : c, variable = rowsAreSamples ? c : r;
      // The cells a ragged row lacks stay 0, and the notes on its row tell of them.
      const bool beyondRow = firstColumn + c >= grid[firstRow + r].size();
      if (beyondRow && layout.emptyCellsAreZero) continue;
      const std::string_view value = cell(firstRow + r, firstColumn + c);
      const ChangedValue place{rowsBefore + firstRow + r + 1, firstColumn + c + 1, {}, {}};
      if (const Result result = parseValue(value, layout.emptyCellsAreZero, table.values[sample * variables + variable],
                                           place, table.notes);
          result != Result::Converted) {
        if (stop) *stop = {place.row, place.column, std::string(value), {}};
        return result;
      }
      groupings.note(place.column, place.row, std::string(value));
    }
  }
  if (const auto doubt = groupings.doubt()) {
    if (stop) *stop = {doubt->row, doubt->column, doubt->text, doubt->readings};
    return Result::NotANumber;
  }

  noteRaggedRows(grid, headerRow, columns, rowsBefore, table.notes);
  // Labels kept apart from those of their kind before them: one that an earlier label already
  // has is numbered ("Achill#2") and noted under the name as copied; one only cut is noted as cut.
  datafile::LabelsKeptApart columnLabels, rowLabels;
  for (std::size_t c = 0; c < bodyColumns; ++c) {
    const std::string_view text = headerRow ? cell(0, firstColumn + c) : std::string_view();
    if (holdsControl(text)) return Result::ControlInLabel;
    std::string given = columnLabels.give(trimmed(text), label(text, rowsAreSamples, static_cast<int>(c) + 1));
    if (headerRow && firstColumn + c >= grid[0].size()) table.notes.addedLabels.push_back(given);
    (rowsAreSamples ? table.variableNames : table.sampleNames).push_back(std::move(given));
  }
  for (std::size_t r = 0; r < bodyRows; ++r) {
    const std::string_view text = headerColumn ? cell(firstRow + r, 0) : std::string_view();
    if (holdsControl(text)) return Result::ControlInLabel;
    (rowsAreSamples ? table.sampleNames : table.variableNames)
        .push_back(rowLabels.give(trimmed(text), label(text, !rowsAreSamples, static_cast<int>(r) + 1)));
  }
  for (const datafile::LabelsKeptApart* labels : {&columnLabels, &rowLabels}) {
    table.notes.renamed.insert(table.notes.renamed.end(), labels->numbered().begin(), labels->numbered().end());
    table.notes.cut.insert(table.notes.cut.end(), labels->cut().begin(), labels->cut().end());
  }
  return Result::Converted;
}

}  // namespace pastconv
