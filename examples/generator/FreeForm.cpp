// Free form: the values of each sample from a new line, blank-separated, in the columns of
// the full form so that the file stays readable; no terminating record.
#include "generator/DataFileForms.h"
#include "generator/DenseRows.h"
#include "generator/Layout.h"

namespace gradgen {

void writeFree(std::ostream& stream, const Table& table) {
  const Widths widths = widthsFor(table);
  Output out(stream);
  writeHeader(out, table, "FREE",
              std::to_string(table.variables) + " " + std::to_string(table.samples.size()));
  const DenseRows rows(table, widths);
  for (const auto& entries : table.samples) rows.write(out, entries, 0);
  writeLabels(out, table);
}

}  // namespace gradgen
