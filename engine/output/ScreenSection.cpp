#include "output/CompactLines.h"
#include "output/FixedText.h"
#include "text/TextCuts.h"
#include "output/IntegerScores.h"
#include "format/FormatWriter.h"
#include "output/TableSections.h"

namespace engine {

// The screen shows the compact lines in reading order, its page start as a blank line.
std::string screenSection(const ScoreTable& table, const TableContext& context, const IntegerTable& integers) {
  std::string text = " \n" + fmtio::write("(1X,A79)", {platform::fixedField(table.title, kTitleLength)}) +
                     compactHeading(table) + compactSummary(table);
  for (std::size_t i = 0; i < table.rows.size(); ++i) text += compactRow(table, integers, i, LabelColumns::Cells);
  if (writesCentroid(table, context)) text += compactCentroid(integers);
  return text + fmtio::write("(6X,'Multiplier',A6)", {multiplierText(integers)});
}

}  // namespace engine
