// Full form: the sample number and all values of the sample. A sample of more values than
// fit a line continues on further lines under the group that the format ends with, which
// skips the sample-number columns: "(I5,10F6.1/(5X,10F6.1))".
#include "generator/DataFileForms.h"
#include "generator/DenseRows.h"
#include "generator/Layout.h"

namespace gradgen {

void writeFull(std::ostream& stream, const Table& table) {
  const Widths widths = widthsFor(table);
  const int perLine = valuesPerLine(widths);
  const std::string real = realDescriptor(table, widths);
  const std::string sample = "(I" + std::to_string(widths.sample) + ",";
  std::string format;
  if (table.variables == 1) {
    format = sample + real + ")";
  } else if (table.variables <= perLine) {
    format = sample + std::to_string(table.variables) + real + ")";
  } else {
    const std::string line = std::to_string(perLine) + real;
    format = sample + line + "/(" + std::to_string(widths.sample) + "X," + line + "))";
  }

  Output out(stream);
  writeHeader(out, table, format, std::to_string(table.variables));
  const DenseRows rows(table, widths);
  for (std::size_t i = 0; i < table.samples.size(); ++i) {
    out.integer(static_cast<long>(i + 1), widths.sample);
    rows.write(out, table.samples[i], widths.sample);
  }
  // The terminating group has the layout of a sample's group, zeros as values.
  out.integer(0, widths.sample);
  rows.write(out, {}, widths.sample);
  writeLabels(out, table);
}

}  // namespace gradgen
