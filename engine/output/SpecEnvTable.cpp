/*
 * Writes the environment-by-species table in steps the caller must take in order: header, one
 * record per environmental variable, closing group with labels, then the trailer if wanted. The
 * header announces the records' format, so its line count, the records and the closing zeros have
 * to agree.
 */
#include "output/SpecEnvTable.h"

#include <ostream>
#include <vector>

#include "format/FormatWriter.h"

namespace engine {
namespace {

long long tableInteger(int value) { return value; }

// Ten labels (twenty halves) a line, as data files hold their label blocks.
void writeLabels(std::ostream& out, std::span<const datafile::Label> labels) {
  static const fmtio::Format kLabels = fmtio::Format::compile("(20A4)");
  std::vector<fmtio::OutItem> halves;
  for (const datafile::Label& label : labels) {
    halves.emplace_back(label.half(0));
    halves.emplace_back(label.half(1));
  }
  if (!halves.empty()) out << fmtio::formatLines(kLabels, halves);
}

}  // namespace

// Rounds up: 8 species need 1 line and 9 need 2, while 0 species still count as 1.
int specEnvLinesPerRecord(int species) { return (species - 1) / 8 + 1; }

// The second line is itself a format for the reader: 20 species need 3 lines, which gives (I5/
// 3(8F9.4:/)).
void writeSpecEnvHeader(std::ostream& out, const SpecEnvHeader& h) {
  out << fmtio::write(
             "('Environment-by-species table, analysis',I2,'.',I3,' Vars',I5,' Specs',I3,' Cov')",
             {tableInteger(h.analysisNumber), tableInteger(h.environmentalVariables), tableInteger(h.species), tableInteger(h.covariables)})
      << fmtio::write("(' (I5/',I3,'(8F9.4:/))')", {tableInteger(specEnvLinesPerRecord(h.species))})
      << fmtio::write("(I6)", {tableInteger(h.species)});
}

void writeSpecEnvRecord(std::ostream& out, int variable, std::span<const double> values) {
  // The number on a line of its own, then eight values a line: the table's format line.
  static const fmtio::Format kRecord = fmtio::Format::compile("(I5/(8F9.4))");
  // After the number the format reverts to its inner group, so 10 values fill a line of 8 and one
  // of 2.
  std::vector<fmtio::OutItem> items{tableInteger(variable)};
  items.insert(items.end(), values.begin(), values.end());
  out << fmtio::formatLines(kRecord, items);
}

void writeSpecEnvClosing(std::ostream& out, std::span<const datafile::Label> species,
                         std::span<const datafile::Label> variables) {
  // Record number 0 ends the data; it gets as many value lines as a real record, so a reader
  // following the format line stays in step.
  out << " 0000\n";
  const int lines = specEnvLinesPerRecord(static_cast<int>(species.size()));
  for (int i = 0; i < lines; ++i) out << " 00000000\n";
  writeLabels(out, species);
  writeLabels(out, variables);
}

void writeSpecEnvTrailer(std::ostream& out, std::span<const SpeciesWeightFit> rows) {
  out << "\n WEIGHT, SPECIES,  VARIANCE, FIT \n\n";
  for (const SpeciesWeightFit& r : rows)
    out << fmtio::write("(F10.4,I6,2F10.4)", {r.weight, tableInteger(r.species), r.share, r.fit});
}

}  // namespace engine
