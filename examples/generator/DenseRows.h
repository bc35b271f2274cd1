#pragma once
// Writes every value of one sample, zeros included, in lines of a fixed number of fields;
// shared by the full and the free form. Zero fields are copied, not edited, as they are
// nearly all of a large table.
#include <string>
#include <vector>

#include "generator/Layout.h"

namespace gradgen {

class DenseRows {
 public:
  DenseRows(const Table& table, const Widths& widths);

  // The values of a sample, each line after the first opening with `indent` blanks.
  void write(Output& out, const std::vector<Entry>& entries, int indent) const;

 private:
  int variables_;
  int decimals_;
  int width_;
  int perLine_;
  std::string zero_;
};

}  // namespace gradgen
