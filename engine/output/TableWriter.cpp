/*
 * Sends one score table to up to three streams as its output code asks; a null stream is skipped,
 * and a code of 0 or less writes nothing.
 */
#include "output/TableWriter.h"

#include <ostream>

#include "output/IntegerScores.h"
#include "dialogue/ResultCodes.h"
#include "output/TableSections.h"

namespace engine {

void wrTable(const ScoreTable& table, const TableContext& context, const TableDestinations& to) {
  int code = table.outputCode;
  if (code <= 0) return;
  const IntegerTable integers = integerTable(table, context.ity < 0);
  // People read the screen and the print file: their values stand apart, scaled to fit.
  const IntegerTable shown = shownIntegerTable(table, context.ity < 0);
  // Codes above 3 mean the screen plus whatever the code less 3 asks: 4 writes the screen and then
  // acts as 1, the print file. The subtraction must precede the tests below.
  if (code > 3) {
    if (to.screen) *to.screen << screenSection(table, context, shown);
    code -= 3;
  }
  if ((code == 1 || code == 3) && to.print) *to.print << printSection(table, context, shown);
  if (writesSolution(code) && to.sol) {
    *to.sol << (context.solLayout == 1 ? tabbedSection(table, context, integers.multiplier)
                                       : compactSection(table, context, integers));
    *to.sol << "\n\n\n \n";
  }
}

}  // namespace engine
