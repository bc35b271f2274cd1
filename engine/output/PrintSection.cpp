/*
 * Builds the print-file text of a table, in which the rows in their own order stand on the left
 * and four boxes on the right list the items ranked on each axis. The rankings come from the
 * integer scores, so items that print the same score count as ties. The integers have to come from
 * the same table, since both are indexed by the same row positions.
 */
#include <array>
#include <vector>

#include "output/CompactLines.h"
#include "output/FixedText.h"
#include "text/TextCuts.h"
#include "output/IntegerScores.h"
#include "format/FormatWriter.h"
#include "output/OutputRecord.h"
#include "output/SectionHeaders.h"
#include "output/SummaryField.h"
#include "output/TableSections.h"

namespace engine {
namespace {

// The 38 blanks bring the first '!' under that of the heading line. A box is 21 columns wide, 20
// of content and a blank, whether or not its value was computed.
std::string summaryLine(const ScoreTable& table) {
  const std::string label = platform::fixedField(table.summaryLabel, 12);
  std::string line = std::string(38, ' ') + '!';
  // A value not computed leaves its box empty, label and all.
  for (std::size_t k = 0; k < 4; ++k)
    line += (k < static_cast<std::size_t>(table.summaryCount) ? "  " + label + '=' + summaryField(table, k, 5, 3)
                                                              : std::string(20, ' ')) +
            " !";
  return line + '\n';
}

// Row i beside the items ranked i-th on each axis.
std::string rankedRow(const ScoreTable& table, const IntegerTable& integers,
                      const std::array<std::vector<std::size_t>, 4>& ranked, std::size_t i) {
  // Both formats take 22 columns: a split label has 9 and one blank before it, a whole label 8 and
  // two. A change to one has to keep this sum, or the boxes no longer line up.
  static const fmtio::Format kSplit = fmtio::Format::compile("(1X,'!',I5,1X,A,I5)");
  static const fmtio::Format kWhole = fmtio::Format::compile("(1X,'!',I5,2X,A,I5)");
  const fmtio::Format& format = splitsLabel(table.style) ? kSplit : kWhole;
  std::string line = rowStart(table.style, table.rows[i], integers.scores[i], LabelColumns::Cells);
  for (std::size_t k = 0; k < 4; ++k) {
    // Here i is a rank and r the row that holds it, so number, label and score in a box usually
    // belong to another row than the one on the left.
    const std::size_t r = ranked[k][i];
    const std::string label = rowLabel(table.style, table.rows[r].label, LabelColumns::Cells);
    const fmtio::OutItem items[] = {static_cast<long long>(table.rows[r].number), label, integers.scores[r][k]};
    line += record(format, items);
  }
  return line + " !\n";
}

}  // namespace

std::string printSection(const ScoreTable& table, const TableContext& context, const IntegerTable& integers) {
  std::string text = printHeader(context, table.runTitle, multiplierText(integers)) +
                     fmtio::write("(/1X,A79/1X)", {platform::fixedField(table.title, kTitleLength)}) +
                     fmtio::write("(5X,'N',5X,'NAME    AX1  AX2  AX3  AX4',1X,4('!',7X,'RANKED',1X,I1,6X),'!')",
                                  {1LL, 2LL, 3LL, 4LL}) +
                     summaryLine(table);
  // The four rankings are complete before the first line is written, because line i needs the i-th
  // place on each axis.
  std::array<std::vector<std::size_t>, 4> ranked;
  for (int k = 0; k < 4; ++k) ranked[static_cast<std::size_t>(k)] = rankedRows(integers, k);
  for (std::size_t i = 0; i < table.rows.size(); ++i) text += rankedRow(table, integers, ranked, i);
  if (writesCentroid(table, context)) text += compactCentroid(integers);
  return text;
}

}  // namespace engine
