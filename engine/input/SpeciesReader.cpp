/*
 * Turns a species file into data.species by reading one source forward: the head, the records in
 * the form the head names, then the labels. The records gather in a collector indexed by the
 * file's sample numbers, and compact then renumbers the samples that still hold data without gaps.
 * Labels have to be read straight after the records, and omission has to come before compact,
 * which looks only at what the collector still marks as held.
 */
#include "input/SpeciesReader.h"

#include "DataFileReading.h"
#include "dialogue/SizeFit.h"
#include "input/EngineLabels.h"
#include "format/FormatWriter.h"
#include "input/InputAbort.h"
#include "LabelBlocks.h"
#include "input/SampleOmission.h"
#include "input/SpeciesRecords.h"

namespace engine {
namespace {

// Labels of species and samples; defaults for those whose block cannot be read.
void readSpeciesLabels(Engine& engine, fmtio::FileLineSource& source, SpeciesStore& store,
                       std::vector<Label>& sampleLabels, const SpeciesCollector& collector) {
  const std::string& name = engine.settings.speciesFile;
  store.speciesLabels.assign(static_cast<std::size_t>(store.nspec), Label{});
  // Position i stands for sample number i + 1, matching sampleLabels, so the label reader can tell
  // which sample labels belong to samples with data.
  std::vector<char> held(sampleLabels.size());
  for (std::size_t i = 0; i < held.size(); ++i) held[i] = collector.holdsData(static_cast<int>(i) + 1) ? 1 : 0;
  datafile::LabelNotes notes;
  // The result counts the blocks read: 0 means both sets of labels become defaults, 1 keeps the
  // species labels and replaces the sample labels, and more than 1 keeps both.
  const std::size_t read = datafile::readLabels(source, {{&store.speciesLabels}, {&sampleLabels, &held}}, notes);
  if (read == 0)
    for (int j = 1; j <= store.nspec; ++j)
      store.speciesLabels[static_cast<std::size_t>(j) - 1] = defaultSpeciesLabel(j);
  const bool samplesRead = read > 1;
  warnAboutFile(engine, notes.warning(), name);  // both blocks at once, as the reader names them
  if (samplesRead) {
    warnAboutFile(engine, datafile::linesAfterLabelsWarning(source), name);
    return;
  }
  // Every sample label is overwritten, including those a broken block may have filled.
  for (std::size_t i = 0; i < sampleLabels.size(); ++i) sampleLabels[i] = defaultSampleLabel(static_cast<int>(i) + 1);
  showAndPrint(engine, fmtio::write("(' ***WARNING*** End of file detected in species data'/' when reading names "
                                    "of species and samples'/)"));
}

// Keeps the samples that hold data, in the order of their numbers.
void compact(const SpeciesCollector& collector, int highest, const std::vector<Label>& labels, SpeciesStore& store) {
  // If numbers 1, 2 and 5 hold data, nsamp becomes 3, isampno holds 1, 2, 5 and the labels come
  // from positions 0, 1 and 4. The ranges are copied unchanged, so values of a dropped sample stay
  // in the arrays with no range pointing at them.
  for (int i = 1; i <= highest; ++i) {
    if (!collector.holdsData(i)) continue;
    store.ibeg.push_back(collector.begin(i));
    store.iend.push_back(collector.end(i));
    store.isampno.push_back(i);
    store.sampleLabels.push_back(labels[static_cast<std::size_t>(i) - 1]);
  }
  store.nsamp = static_cast<int>(store.isampno.size());
}

}  // namespace

void readSpec(Engine& engine, AnalysisData& data, const AnalysisOptions& options) {
  const std::string& name = engine.settings.speciesFile;
  fmtio::FileLineSource source(name);
  const SpeciesMessages messages(engine, name, &source);
  // Set before the first read so that a failure in the head is reported too. The handler holds
  // messages by reference, so messages must live as long as the source is being read.
  source.onReadFailure = [&messages](const std::string& reason) { messages.readFailure(reason); };
  DataHead head;
  switch (readDataHead(source, head, false)) {
    case HeadProblem::Unreadable:
      // This case and the next need no break, because neither message returns.
      messages.unreadableHead();
    case HeadProblem::Parentheses:
      messages.parentheses(head);
    case HeadProblem::None:
      break;
  }

  const int limit = sampleNumberLimit(engine.dims);
  SpeciesCollector collector(limit, engine.dims.idmax, options.linear());
  SpeciesReading reading{source, head, messages, collector, limit};
  switch (head.form) {
    case DataForm::Free:
      messages.freeHeader(head);
      // The free head gives both counts, so both limits are checked before any record is read. The
      // collector's arrays are sized by this limit.
      if (head.freeSamples > limit) messages.sampleNumber(head.freeSamples, limit);
      if (head.count > engine.dims.nmax) messages.speciesNumber(head.count, engine.dims.nmax);
      readFreeSpecies(reading);
      reading.nspec = head.count;
      break;
    case DataForm::Full:
      if (head.count > engine.dims.nmax) messages.speciesNumber(head.count, engine.dims.nmax);
      messages.header(head, 0);
      readFullSpecies(reading);
      reading.nspec = head.count;
      break;
    default:  // condensed: solution files are not told apart in species data
      messages.header(head, head.count);
      if (head.count > kMaxCouplets) messages.couplets();
      readCondensedSpecies(reading);
      // Here head.count is the number of couplets per line; the number of species is known only as
      // the highest one met, so its check has to follow the read.
      if (reading.nspec > engine.dims.nmax) messages.speciesNumber(reading.nspec, engine.dims.nmax);
      break;
  }

  SpeciesStore store;
  store.title = head.title;
  store.nspec = static_cast<int>(reading.nspec);
  std::vector<Label> sampleLabels(static_cast<std::size_t>(reading.highest));
  readSpeciesLabels(engine, source, store, sampleLabels, collector);
  // Comes after the labels, so the held flags given to the label reader still describe the samples
  // as they stand in the file.
  omitSamples(engine, collector, reading.highest);
  compact(collector, reading.highest, sampleLabels, store);
  // ibeg and iend index these two arrays, so both move over whole and in their order.
  store.ispec = std::move(collector.ispec);
  store.yval = std::move(collector.yval);
  engine.printText(
      fmtio::write("(' Number of samples',8X,I6/' Number of species',8X,I6/' Number of occurrences',"
                   "I10/)",
                   {store.nsamp, store.nspec, store.nocc()}));
  // Assigned last, so an abort on the way leaves data.species as it was.
  data.species = std::move(store);
}

}  // namespace engine
