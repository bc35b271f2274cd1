/*
 * Turns the changes the parser recorded into text for the user, one line for each kind and in a
 * fixed order. Lines about numbered and cut labels are worded by the datafile functions, the
 * others here from the recorded rows and cells. An empty list adds no line, so a table taken as
 * copied gives an empty text. The conversion hands the text on as the reason of a success.
 */
#include "pastconv/TableNotes.h"

#include <string>
#include <vector>

#include "datafilewriter/LabelText.h"
#include "format/ListedItems.h"

namespace pastconv {
namespace {

constexpr std::size_t kListed = 10;  // the first few are named; the rest are counted

// "2, 5 and 7", or the first ten and "and 3 more", each item in the words `text` gives it.
template <class Item, class Text>
std::string listed(const std::vector<Item>& items, Text text) {
  // All items are put into words, not just the first ten, because fmtio::listed needs the full
  // count to tell how many more there are.
  std::vector<std::string> words;
  words.reserve(items.size());
  for (const Item& item : items) words.push_back(text(item));
  return fmtio::listed(words, kListed);
}

std::string rowList(const std::vector<std::size_t>& rows) {
  // One row gives "Row 5", two give "Rows 2 and 5".
  return (rows.size() == 1 ? "Row " : "Rows ") + listed(rows, [](std::size_t row) { return std::to_string(row); });
}

// The line end goes before each line but the first, so the text never ends in one.
void addLine(std::string& text, const std::string& line) { text += (text.empty() ? "" : "\r\n") + line; }

}  // namespace

std::string notesText(const TableNotes& notes) {
  std::string text;
  if (!notes.renamed.empty()) addLine(text, datafile::numberedLabelsNote(notes.renamed));
  if (!notes.cut.empty()) addLine(text, datafile::cutLabelsNote(notes.cut));
  if (!notes.shortRows.empty())
    addLine(text, rowList(notes.shortRows) + (notes.shortRows.size() == 1 ? " is" : " are") +
                      " shorter than the table: the missing cells were taken as 0.");
  if (!notes.emptyCells.empty())
    addLine(text, std::to_string(notes.emptyCells.size()) +
                      (notes.emptyCells.size() == 1 ? " cell is empty and was" : " cells are empty and were") +
                      " written as 0: " + listed(notes.emptyCells, [](const auto& cell) {
                        // The pair holds the row first, though the sentence names the column
                        // first: {4, 2} reads "column 2 of row 4".
                        return "column " + std::to_string(cell.second) + " of row " + std::to_string(cell.first);
                      }) +
                      ".");
  // Long rows are found only when there is a row of labels, so labelRow is set whenever this line
  // is written.
  if (!notes.longRows.empty())
    addLine(text, rowList(notes.longRows) + (notes.longRows.size() == 1 ? " has" : " have") +
                      " cells past the labels of row " + std::to_string(notes.labelRow) + ": they were given the labels " +
                      listed(notes.addedLabels, [](const std::string& label) { return label; }) +
                      ", 0 in the other rows.");
  if (!notes.changedValues.empty())
    addLine(text, std::to_string(notes.changedValues.size()) +
                      (notes.changedValues.size() == 1 ? " value has" : " values have") +
                      " more digits than a data file keeps and " +
                      (notes.changedValues.size() == 1 ? "was" : "were") + " written as the nearest it holds: " +
                      listed(notes.changedValues, [](const ChangedValue& value) {
                        return value.copied + " (row " + std::to_string(value.row) + ", column " +
                               std::to_string(value.column) + ") as " + value.written;
                      }) +
                      ".");
  return text;
}

}  // namespace pastconv
