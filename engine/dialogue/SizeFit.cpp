/*
 * Compares the counts of a run's data with the maximum dimensions and words the refusal of what
 * does not fit. The size answers become a MaxDimensions, a species file is reduced to its count of
 * nonzero values per sample, and the checks set the one against the other. A check returns nullopt
 * for a fit, or else the size line concerned, the failure text and a plain detail. No state is
 * kept between calls, and the first limit exceeded decides the answer, so the order of the tests
 * within a check matters.
 */
#include "dialogue/SizeFit.h"

#include <algorithm>
#include <span>

#include "DataFileReading.h"
#include "ReaderMessages.h"
#include "format/FormatWriter.h"

namespace engine {

MaxDimensions startingDimensions() {
  MaxDimensions dims;
  dims.settle();
  return dims;
}

std::optional<MaxDimensions> dimensionsOf(const SizeAnswers& s) {
  MaxDimensions dims = startingDimensions();
  // A result of 10 or less counts as no room, so dimensions are returned only from 11 upwards.
  if (dims.resize(s.active, s.passive, s.species, s.covariables, s.environmental) <= 10) return std::nullopt;
  return dims;
}

int sampleNumberLimit(const MaxDimensions& dims) {
  // The minimum is taken in long long and narrowed afterwards, so a large mmax cannot overflow the
  // int.
  return static_cast<int>(std::min<long long>(datafile::kMostSampleNumber, dims.mmax));
}

// Whole division: an npas4 of 402 gives 100 passive samples, and the two places over give none.
long long passiveSampleLimit(const MaxDimensions& dims) { return dims.npas4 / 4; }

// Both words are 14 characters wide, so the message keeps its columns; the blank that ends
// "environmental " parts it from "variables", while "co" joins it to make "covariables".
const char* variableWord(bool covariables) { return covariables ? "            co" : "environmental "; }

std::string speciesAboveLimit(long long highest, long long limit) {
  return "Largest species number is " + std::to_string(highest) + " but should not exceed " + std::to_string(limit);
}

std::string variablesAboveLimit(bool covariables, long long limit) {
  return fmtio::singleLine(fmtio::write("('Number of ',A,'variables',' exceeds the current maximum number (',I5,' ).',' "
                              "Change maximum data size in a long dialoque')",
                              {variableWord(covariables), limit}));
}

std::string noSpaceForSpecies(int sample) {
  return fmtio::singleLine(
      fmtio::write("(1X,'***ABORT*** No more space for species data ','matrix, stopped at sample',I5)", {sample}));
}

std::string increaseDimension(const char* name, long long needed, bool inTheProgram) {
  // The two wordings differ only in "the": polynomialUnfit asks for it with NADAT and leaves it
  // out with NAMAX.
  return fmtio::singleLine(fmtio::write(std::string("('Increase the value of ") + name +
                                  (inTheProgram ? " in the program to ',I7)" : " in program to ',I7)"),
                              {needed}));
}

std::string valueSpaceTooSmall(bool covariables, int sample, long long capacity) {
  return fmtio::singleLine(fmtio::write(
      "('At sample number ',I6,' the data space for ',A,'variables (',I6,') turns out to be too small.')",
      {sample, variableWord(covariables), capacity}));
}

namespace {

// Counts the values of each sample that are not zero.
class ValueCounter : public datafile::RowSink {
 public:
  explicit ValueCounter(SpeciesTable& table) : table_(table) {}
  std::string begin(datafile::DataForm form, int nVariables) override {
    table_.form = form;
    table_.species = nVariables;
    return {};
  }
  std::string row(int sampleNumber, std::span<const double> values) override {
    // Negative values count as held; only exact zeros are left out. Each row adds its own entry,
    // so the table keeps the order in which the reader delivers the samples.
    const auto held = std::count_if(values.begin(), values.end(), [](double v) { return v != 0; });
    table_.samples.push_back({sampleNumber, static_cast<int>(held)});
    return {};
  }

 private:
  SpeciesTable& table_;
};

std::optional<SizeUnfit> speciesCountUnfit(const MaxDimensions& dims, int species) {
  // The limit itself still fits; the first count refused is nmax + 1.
  if (species <= dims.nmax) return std::nullopt;
  return SizeUnfit{SizeUnfit::Line::Species, speciesAboveLimit(species, dims.nmax),
                   "the species data hold " + std::to_string(species) + " species"};
}

std::optional<SizeUnfit> sampleNumberUnfit(const MaxDimensions& dims, int sample) {
  const int limit = sampleNumberLimit(dims);
  if (sample <= limit) return std::nullopt;
  return SizeUnfit{SizeUnfit::Line::Samples, datafile::messages::sampleAboveLimit(sample, limit),
                   "the species data number a sample " + std::to_string(sample)};
}

}  // namespace

std::optional<SpeciesTable> speciesTableOf(const std::string& path) {
  SpeciesTable table;
  ValueCounter counter(table);
  // The reader fills `table` through `counter`. When it fails, the partly filled table is dropped,
  // so callers do not mistake half a file for a small one.
  if (!datafile::readDataFile(path, counter).ok) return std::nullopt;
  return table;
}

int zeroStandIns(int species) {
  // One zero is stored for every h species, rounded up, since adding g = h - 1 before the division
  // does the rounding. With 25 species g is 2 and h is 3, giving 27 / 3 = 9 zeros; with 9 species
  // h is 1 and all 9 are stored. The result never exceeds 10.
  const int g = species / 10, h = g + 1;
  return (species + g) / h;
}

long long presenceRoom(long long idmax, bool condensed) { return condensed ? idmax - 3 : idmax; }

std::optional<SizeUnfit> speciesUnfit(const MaxDimensions& dims, const SpeciesTable& table, bool linear) {
  using datafile::DataForm;
  // A free-format file gives its samples in its head, a full one its species; a condensed
  // one's species are counted once it is read.
  if (table.form == DataForm::Free && !table.samples.empty())
    if (auto unfit = sampleNumberUnfit(dims, table.samples.back().number)) return unfit;
  // The species count of a condensed file waits until after the loop, so a bad sample number or a
  // full store is reported ahead of it.
  if (table.form != DataForm::Condensed)
    if (auto unfit = speciesCountUnfit(dims, table.species)) return unfit;
  const bool condensed = table.form == DataForm::Condensed;
  const long long room = presenceRoom(dims.idmax, condensed);
  long long stored = 0;
  for (const SpeciesTable::Sample& sample : table.samples) {
    if (auto unfit = sampleNumberUnfit(dims, sample.number)) return unfit;
    stored += linear && !condensed && sample.values == 0 ? zeroStandIns(table.species) : sample.values;
    // Filling the room exactly is allowed. The sample named in the message is the first whose
    // values take the total beyond it.
    if (stored > room)
      return SizeUnfit{SizeUnfit::Line::Covariables, noSpaceForSpecies(sample.number),
                       "the species data hold more than " + std::to_string(room) + " values that are not zero"};
  }
  // For other forms this repeats a test already passed; it can refuse only a condensed file.
  return speciesCountUnfit(dims, table.species);
}

std::optional<SizeUnfit> variablesUnfit(const MaxDimensions& dims, bool covariables, long long kept,
                                        const std::vector<int>& samples) {
  // The number of variables is tested before the space for their values, so too many variables are
  // refused even when there are no samples.
  const long long most = covariables ? dims.namax : dims.nzmax;
  const auto line = covariables ? SizeUnfit::Line::Covariables : SizeUnfit::Line::Environmental;
  const std::string held = std::to_string(kept) + (covariables ? " covariables" : " environmental variables");
  if (kept > most)
    return SizeUnfit{line, variablesAboveLimit(covariables, most), "the answers keep " + held};
  // Past this point `kept` can divide and `samples` has a first element; both are relied on below.
  if (kept == 0 || samples.empty()) return std::nullopt;
  // Covariables take a column of every sample at once; environmental values fill their space
  // sample by sample.
  const long long capacity = covariables ? dims.nadat : dims.nzdat;
  const auto rows = static_cast<long long>(samples.size());
  if (kept * rows <= capacity) return std::nullopt;
  // capacity / kept is the number of whole samples that fit, and so the index of the first that
  // does not. With a capacity of 100 and 30 variables kept, 3 samples fit and samples[3], the
  // fourth, is named. The index stays in range because kept * rows is greater than capacity here.
  const int sample = covariables ? samples.front() : samples[static_cast<std::size_t>(capacity / kept)];
  return SizeUnfit{line, valueSpaceTooSmall(covariables, sample, capacity),
                   "the answers keep " + held + " of " + std::to_string(rows) + " samples"};
}

std::optional<SizeUnfit> polynomialUnfit(const MaxDimensions& dims, int order, long long covariables,
                                         long long samples) {
  // Each order adds three covariables, and each of these takes a value per sample. With 5
  // covariables, order 2 and 40 samples that is 200 + 240 = 440 values, and 11 covariables for the
  // count below. Here the space is tested before the count, the reverse of variablesUnfit.
  const long long values = covariables * samples + 3LL * order * samples;
  if (values > dims.nadat)
    return SizeUnfit{SizeUnfit::Line::Covariables, increaseDimension("NADAT", values, true),
                     "detrending by polynomials adds " + std::to_string(3 * order) + " covariables"};
  const long long count = covariables + 3LL * order;
  if (count > dims.namax)
    return SizeUnfit{SizeUnfit::Line::Covariables, increaseDimension("NAMAX", count, false),
                     "detrending by polynomials adds " + std::to_string(3 * order) + " covariables"};
  return std::nullopt;
}

namespace {

constexpr long long kVariableTableRows = 1000;  // rows of the per-variable tables of four columns

// Only a count of exactly 1 stays singular, so 0 takes the plural "s" as well.
std::string counted(long long count, const std::string& what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

}  // namespace

bool roomForCorrelations(long long capacity, long long analysed, long long samples) {
  // The axis scores take rows beside the variables: 20 variables and 50 samples need 28 * 50 =
  // 1400 values.
  const long long rows = analysed + kAxisScoreRows;
  return rows <= kVariableTableRows && samples * rows <= capacity;
}

std::string noRoomForCorrelations(const MaxDimensions& dims, long long analysed, long long samples) {
  const std::string what = "To obtain correlations, t-values and biplot scores";
  const long long rows = analysed + kAxisScoreRows;
  // Larger data sizes cannot help beyond the fixed table rows, so this message gives the most
  // variables possible, 1000 - 8 = 992, instead of a size to ask for.
  if (rows > kVariableTableRows)
    return what + ", at most " + std::to_string(kVariableTableRows - kAxisScoreRows) +
           " environmental variables can be analysed, not " + std::to_string(analysed);
  // Changed sizes give the environmental values of each active sample in force.
  const long long active = std::max(1LL, dims.mmax - passiveSampleLimit(dims));
  // Rounds up the variables per active sample that make the space large enough. For 1400 values
  // and 60 active samples that is 1459 / 60 = 24, as 23 * 60 = 1380 falls short. The size never
  // drops below the variables analysed, and `active` is held to at least 1 so that the division is
  // defined.
  const long long needed = std::max(analysed, (samples * rows + active - 1) / active);
  return what + " of " + counted(analysed, "environmental variable") + ", the maximum data sizes must give at least " +
         counted(needed, "environmental variable");
}

std::optional<SizeUnfit> correlationsUnfit(const MaxDimensions& dims, long long analysed, long long samples) {
  // The space tested is nzdat, the same that variablesUnfit tests for environmental values. Data
  // that passed there can still fail here, because of the 8 added rows.
  if (roomForCorrelations(dims.nzdat, analysed, samples)) return std::nullopt;
  return SizeUnfit{SizeUnfit::Line::Environmental, noRoomForCorrelations(dims, analysed, samples),
                   "the answers keep " + counted(analysed, "environmental variable") + " of " +
                       counted(samples, "active sample") + ", and the scores of the axes take 8 more"};
}

std::string noRoomForCovariables(const std::string& what, long long needed) {
  return what + ": the maximum data sizes must give at least " + counted(needed, "covariable");
}

std::optional<SizeUnfit> passiveUnfit(const MaxDimensions& dims, long long passive) {
  // A number of passive samples equal to the limit still fits; the failure text is fixed, so only
  // the detail tells how many were asked for.
  if (passive <= passiveSampleLimit(dims)) return std::nullopt;
  return SizeUnfit{SizeUnfit::Line::Samples, kTooManySamples,
                   "the answers make " + std::to_string(passive) + " samples passive"};
}

}  // namespace engine
