/*
 * Passes a table to the writer of the chosen form, which does all formatting and output itself.
 */
#include "generator/DataFileForms.h"

namespace gradgen {

void writeDataFile(std::ostream& stream, const Table& table, Form form) {
  switch (form) {
    case Form::Full: return writeFull(stream, table);
    case Form::Condensed: return writeCondensed(stream, table);
    case Form::Free: return writeFree(stream, table);
  }
}

}  // namespace gradgen
