/*
 * Builds the lines of a compact score table, in which scores are printed as integers of five
 * columns: heading, summary line, sample or species rows and centroid. Rows combine a ScoreTable
 * with an IntegerTable under one row index, so the two must run parallel.
 */
#include "output/CompactLines.h"

#include "text/TextCuts.h"
#include "format/FormatWriter.h"
#include "output/OutputRecord.h"
#include "output/SummaryField.h"

namespace engine {

std::string compactHeading(const ScoreTable& table) {
  std::string line = "     N      NAME   AX1  AX2  AX3  AX4";
  // One blank and 14 characters match the 15 columns that compactRow adds: two for the mark, six,
  // a blank and six.
  if (hasExtraColumns(table.style)) line += " " + platform::fixedField(table.extraHeading, 14);
  return line + '\n';
}

std::string compactSummary(const ScoreTable& table) {
  // The prefix takes 4 + 12 + 1 = 17 columns, as does the centroid's 8 + 8 + 1.
  std::string line = "    " + platform::fixedField(table.summaryLabel, 12) + ' ';
  for (std::size_t k = 0; k < 4; ++k) line += summaryField(table, k, 5, 2);
  return line + '\n';
}

std::string rowStart(TableStyle style, const TableRow& row, const std::array<long long, 4>& scores,
                     LabelColumns columns) {
  // A split label starts one column before a whole one; with 9 and 8 characters respectively, the
  // scores begin in column 18 for both.
  static const fmtio::Format kSplit = fmtio::Format::compile("(1X,I5,1X,A,1X,4I5)");
  static const fmtio::Format kWhole = fmtio::Format::compile("(1X,I5,2X,A,1X,4I5)");
  const std::string label = rowLabel(style, row.label, columns);
  const fmtio::OutItem items[] = {static_cast<long long>(row.number), label, scores[0], scores[1], scores[2], scores[3]};
  return record(splitsLabel(style) ? kSplit : kWhole, items);
}

std::string compactRow(const ScoreTable& table, const IntegerTable& integers, std::size_t row, LabelColumns columns) {
  // The start carries no line end, so the extra values can still be appended.
  std::string line = rowStart(table.style, table.rows[row], integers.scores[row], columns);
  // The extra values close the line, each behind a blank, and no reader takes them by column:
  // one too wide for its six columns (a large squared length in hundredths) is written whole.
  if (hasExtraColumns(table.style))
    line += " !" + editWholeInteger(integers.extras[row][0], 6) + ' ' + editWholeInteger(integers.extras[row][1], 6);
  return line + '\n';
}

std::string compactCentroid(const IntegerTable& integers) {
  const auto& c = integers.centroid;
  return fmtio::write("(8X,'Centroid',1X,4I5)", {c[0], c[1], c[2], c[3]});
}

}  // namespace engine
