/*
 * Builds the species and sample score tables from columns of per-item values, and decides whether
 * an analysis has fit tables. Both builders take their headings from headed and their rows from
 * rowAt; they differ in that species are first closed up over the deleted ones, while samples keep
 * their positions.
 */
#include "results/DiagnosticTables.h"

#include <cstdlib>

#include "results/DeletedSpecies.h"

namespace engine {
namespace {

ScoreTable headed(const TableHeads& heads, TableStyle style) {
  ScoreTable t;
  t.style = style;
  t.title = heads.title;
  t.summaryLabel = heads.summaryLabel;
  t.summary = heads.summary;
  t.extraHeading = heads.extraHeading;
  return t;
}

TableRow rowAt(const SpeciesColumns& c, std::size_t at, int number, const datafile::Label& label) {
  TableRow row;
  row.number = number;
  row.label = label;
  for (std::size_t k = 0; k < 4; ++k) row.scores[k] = c.axes[k][at];
  row.extras = {c.extras[0][at], c.extras[1][at]};
  return row;
}

}  // namespace

// The columns are taken by value because compDel moves their entries in place; the caller's copy
// stays as it was.
ScoreTable speciesTable(const TableHeads& heads, SpeciesColumns columns, std::span<const char> deletedSpecies,
                        std::span<const datafile::Label> labels) {
  std::vector<std::span<double>> vectors;
  for (auto& v : columns.axes) vectors.emplace_back(v);
  for (auto& v : columns.extras) vectors.emplace_back(v);
  const std::vector<int> numbers = compDel(deletedSpecies, vectors, {}, 0);
  ScoreTable t = headed(heads, TableStyle::Species);
  // Entries past numbers.size() are leftovers of the move and must not be read. With the second of
  // three species deleted, numbers is {1, 3}: the second row reads position 1 of the columns but
  // label 2, since labels are not closed up.
  for (std::size_t p = 0; p < numbers.size(); ++p)
    t.rows.push_back(rowAt(columns, p, numbers[p], labels[static_cast<std::size_t>(numbers[p] - 1)]));
  return t;
}

ScoreTable sampleTable(const TableHeads& heads, const SpeciesColumns& columns, std::span<const int> sampleNumbers,
                       std::span<const datafile::Label> labels) {
  ScoreTable t = headed(heads, TableStyle::Samples);
  // The first axis column sets the row count, so the other columns, the numbers and the labels
  // must be at least as long.
  for (std::size_t i = 0; i < columns.axes[0].size(); ++i)
    t.rows.push_back(rowAt(columns, i, std::abs(sampleNumbers[i]), labels[i]));
  return t;
}

bool hasFitReport(int ity, int rescalings, int iord, int jord) {
  return rescalings <= 0 && ity != 0 && iord != 1 && jord != 1;
}

std::string covariableFitMessage() {
  return " *** MESSAGE ***\n"
         " The fit for species is additional to the fit due to covariables.\n"
         " With covariables, GRADIX cannot calculate residuals for samples.\n"
         "\n";
}

}  // namespace engine
