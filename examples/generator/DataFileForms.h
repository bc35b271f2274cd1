#pragma once
// Writing a table as a data file in one of its three forms. All forms of one table hold the
// same values, labels and sample numbers (1 to the number of samples, at least one).
#include <ostream>

#include "generator/Table.h"

namespace gradgen {

enum class Form {
  Full,       // every value of a sample, ten to a line; for small and dense tables
  Condensed,  // couplets of variable number and value for the non-zero values only
  Free,       // "FREE", then the values separated by blanks
};

void writeFull(std::ostream& stream, const Table& table);
void writeCondensed(std::ostream& stream, const Table& table);
void writeFree(std::ostream& stream, const Table& table);
void writeDataFile(std::ostream& stream, const Table& table, Form form);

}  // namespace gradgen
