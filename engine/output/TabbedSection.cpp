/*
 * Builds one section of the tabbed SOL layout as a single string: title lines, column heading,
 * summary row, a line per table row, a centroid line where wanted and the end mark. The helpers
 * return finished lines joined by the context's separator. Heading and rows decide on extra
 * columns by the same style test, so the two must change together.
 */
#include "output/FixedText.h"
#include "text/TextCuts.h"
#include "format/NumericEdit.h"
#include "output/SectionHeaders.h"
#include "output/SignificantValue.h"
#include "output/SummaryField.h"
#include "output/TableSections.h"

namespace engine {
namespace {

// Fields here are separated, so a value wider than its field is written whole rather than as
// asterisks, and a small one with four significant digits: no reader should lose a number to
// the width of a column.

std::string heading(const ScoreTable& table, char sep) {
  const std::string s(1, sep);
  std::string line =
      "    N" + s + "      NAME" + s + "    AX1    " + s + "  AX2    " + s + "  AX3    " + s + "  AX4   " + s;
  if (hasExtraColumns(table.style)) {
    std::string extra = platform::fixedField(table.extraHeading, 14);
    // The eighth of the 14 characters gives way to the separator, which splits the heading text in
    // two.
    extra[7] = sep;
    line += "  " + extra;
  }
  return line + '\n';
}

std::string summary(const ScoreTable& table, const TableContext& c) {
  const std::string s(1, c.fieldSeparator);
  std::string line = "    " + s + c.labelQuote + platform::fixedField(table.summaryLabel, 12) + c.labelQuote;
  // The first axis gets 7 columns and the other three get 9; an axis beyond summaryCount comes
  // back as blanks, so its separator still stands.
  for (std::size_t k = 0; k < 4; ++k) line += s + summaryField(table, k, k == 0 ? 7 : 9, 4, FieldFit::Whole);
  return line + '\n';
}

std::string row(const ScoreTable& table, const TableContext& c, const TableRow& r) {
  const std::string s(1, c.fieldSeparator);
  const std::string label =
      table.style == TableStyle::Species ? r.label.halvesApart() : ' ' + std::string(r.label.text());
  std::string line = fmtio::editInteger(r.number, 5) + s + c.labelQuote + label + c.labelQuote;
  for (double score : r.scores) line += s + editSignificantWhole(score, 9, 4);
  if (hasExtraColumns(table.style))
    for (double extra : r.extras) line += s + editSignificantWhole(extra, 9, 2);
  return line + '\n';
}

// Starts with a line break, so that a blank line parts it from the rows.
std::string centroid(const ScoreTable& table, char sep) {
  const std::string s(1, sep);
  std::string line = "\n        " + s + "Centroid ";
  for (double value : table.centroid) line += s + editSignificantWhole(value, 9, 4);
  return line + '\n';
}

}  // namespace

std::string tabbedSection(const ScoreTable& table, const TableContext& context, int multiplier) {
  std::string text = tabbedHeader(context, table.runTitle, multiplier) + ' ' +
                     platform::fixedField(table.title, kTitleLength) + "\n\n" + heading(table, context.fieldSeparator) +
                     '\n' + summary(table, context) + '\n';
  for (const TableRow& r : table.rows) text += row(table, context, r);
  if (writesCentroid(table, context)) text += centroid(table, context.fieldSeparator);
  return text + ' ' + context.tableEnd + '\n';
}

}  // namespace engine
