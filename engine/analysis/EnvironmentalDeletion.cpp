/*
 * Removes one variable from the environmental table, keeping its numbers, labels, values and
 * summaries in step. delEnv finds the column by the variable's number, and eraseColumn closes up
 * the records. The values must hold exactly nvar entries a record, so the leading axis scores have
 * to be split off first.
 */
#include "analysis/EnvironmentalDeletion.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "format/FormatWriter.h"
#include "input/InputAbort.h"

namespace engine {
namespace {

// Takes column `column` out of a table of `width` values a record.
void eraseColumn(std::vector<double>& table, std::size_t width, std::size_t column) {
  std::size_t kept = 0;
  // Compacts in place, as kept never passes p: with width 3 and column 1, positions 0, 2, 3 and 5
  // of six remain.
  for (std::size_t p = 0; p < table.size(); ++p)
    if (p % width != column) table[kept++] = table[p];
  table.resize(kept);
}

}  // namespace

bool delEnv(Engine& e, int variable, VariableTable& env) {
  if (variable == 0) return true;
  const auto at = std::find(env.numbers.begin(), env.numbers.end(), variable);
  if (at == env.numbers.end()) {
    showAndPrint(e, fmtio::write("(' Variable ',I3,' is not in the data. Please try again.')", {variable}));
    return false;
  }
  showAndPrint(e, fmtio::write("(' Environmental variable ',I6,' omitted')", {variable}));
  // Taken before numbers.erase, which invalidates the iterator.
  const auto column = static_cast<std::size_t>(at - env.numbers.begin());
  const auto width = static_cast<std::size_t>(env.nvar);
  eraseColumn(env.values, width, column);
  eraseColumn(env.asRead, width, column);
  env.numbers.erase(at);
  env.labels.erase(env.labels.begin() + static_cast<std::ptrdiff_t>(column));
  for (std::vector<double>* summary : {&env.means, &env.sds})
    if (column < summary->size()) summary->erase(summary->begin() + static_cast<std::ptrdiff_t>(column));
  --env.nvar;
  return true;
}

}  // namespace engine
