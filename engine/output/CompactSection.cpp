/*
 * Joins the compact text of one table: header, summary, title, headings, a line per row and, where
 * it belongs, the centroid.
 */
#include "output/CompactLines.h"
#include "output/FixedText.h"
#include "text/TextCuts.h"
#include "format/FormatWriter.h"
#include "output/SectionHeaders.h"
#include "output/TableSections.h"

namespace engine {

std::string compactSection(const ScoreTable& table, const TableContext& context, const IntegerTable& integers) {
  // The header takes the multiplier itself and not the power, so the scores passed in have to be
  // scaled by that multiplier.
  std::string text = compactHeader(context, table.runTitle, integers.multiplier) + compactSummary(table) +
                     fmtio::write("(/1X,A79)", {platform::fixedField(table.title, kTitleLength)}) +
                     compactHeading(table);
  for (std::size_t i = 0; i < table.rows.size(); ++i) text += compactRow(table, integers, i, LabelColumns::Bytes);
  if (writesCentroid(table, context)) text += compactCentroid(integers);
  return text;
}

}  // namespace engine
