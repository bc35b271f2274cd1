/*
 * Reads the records of each form in a loop that reads a record, checks its sample number where the
 * file gives one, and stores the values through the collector. The full and condensed forms end at
 * a record with sample number 0, the free form after the number of samples its head gives.
 * Whatever goes wrong ends in a message that does not return, so the loops carry no error state.
 * The highest sample number, and for condensed data the highest species number, are left in the
 * reading for readSpec.
 */
#include "input/SpeciesRecords.h"

#include <algorithm>
#include <vector>

#include "format/FormatReader.h"
#include "format/InputList.h"
#include "CoupletRecord.h"
#include "ReadWarnings.h"
#include "RecordsAfterEnd.h"
#include "SampleCouplets.h"

namespace engine {
namespace {

// Both messages stop the run, so coming back from here means the value or sample was stored.
void storeOrStop(const SpeciesReading& reading, SpeciesCollector::Result result, int sample) {
  if (result == SpeciesCollector::Result::NoSpace) reading.messages.noSpace(sample);
  if (result == SpeciesCollector::Result::Negative) reading.messages.negative(sample);
}

// A sample number is checked before anything of the sample is kept.
void checkSampleNumber(const SpeciesReading& reading, int sample) {
  if (sample > reading.sampleLimit) reading.messages.sampleNumber(sample, reading.sampleLimit);
}

}  // namespace

void readFullSpecies(SpeciesReading& reading) {
  if (!reading.head.format) reading.messages.dataError(0);
  std::vector<double> values(static_cast<std::size_t>(reading.head.count));
  int sample = 0, previous = 0;
  fmtio::InputList items;
  // The list points at sample and values, so each read overwrites them in place; values must not
  // be resized after this.
  items.integers(&sample).doubles(values.data(), values.size());
  datafile::TextPastFormat past;
  for (std::size_t recordLine;;) {
    // Taken before the read, so it gives the record's first line even when the record runs over
    // several.
    recordLine = reading.source.lineNumber() + 1;
    if (past.read(*reading.head.format, reading.source, items) != fmtio::ReadStatus::Ok)
      reading.messages.dataError(previous);
    // Tested before the order check, which would otherwise reject the 0. Reading on past the end
    // overwrites sample, but previous keeps the last real number.
    if (sample == 0) {
      reading.messages.warn(datafile::recordsAfterEnd(reading.source, recordLine, previous, false, [&](int& next) {
        const bool read = fmtio::readFormatted(*reading.head.format, reading.source, items) == fmtio::ReadStatus::Ok;
        next = sample;
        return read;
      }));
      break;
    }
    // Starting from 0, this also rejects negative numbers and repeats: 3 after 3 aborts, while 7
    // after 3 is accepted and leaves 4 to 6 without data.
    if (sample <= previous) reading.messages.nonSequential(previous);
    checkSampleNumber(reading, sample);
    storeOrStop(reading, reading.collector.storeSample(sample, values), sample);
    previous = sample;
  }
  reading.messages.warn(past.warning());
  reading.highest = previous;
}

void readCondensedSpecies(SpeciesReading& reading) {
  if (!reading.head.format) reading.messages.dataError(0);
  datafile::CoupletRecord record(reading.head.count);
  // Sample 1 is open from the start, so a file that begins with it needs no change of number.
  int current = 1;
  datafile::SampleCouplets given;
  datafile::TextPastFormat past;
  for (std::size_t recordLine;;) {
    recordLine = reading.source.lineNumber() + 1;
    if (record.read(*reading.head.format, reading.source, &past) != fmtio::ReadStatus::Ok)
      reading.messages.dataError(current);
    // A record with the number of the open sample continues it, so a sample may run over many
    // records.
    if (record.sample != current) {
      // In a file that starts with sample 4, sample 1 closes here with an empty range and is never
      // marked as holding data, so it is not kept.
      reading.collector.endSample(current);
      if (record.sample == 0) {
        // Fetched now because the callback below reads further records into the same object.
        const std::string unread = record.warning();
        reading.messages.warn(datafile::recordsAfterEnd(reading.source, recordLine, current, true, [&](int& next) {
          const bool read = record.read(*reading.head.format, reading.source) == fmtio::ReadStatus::Ok;
          next = record.sample;
          return read;
        }));
        reading.messages.warn(past.warning());
        reading.messages.warn(unread);
        reading.highest = current;
        return;
      }
      if (record.sample < current) reading.messages.nonSequential(current);
      checkSampleNumber(reading, record.sample);
      reading.collector.beginSample(record.sample);
      current = record.sample;
      // Forgets the species of the sample before, so a species counts as repeated only within one
      // sample.
      given.begin();
    }
    for (std::size_t k = 0; k < record.couplets(); ++k) {
      const int species = record.numbers[k];
      if (species < 0) reading.messages.negative(current);
      if (!given.first(species)) reading.messages.repeatedSpecies(current, species);
      reading.nspec = std::max<long long>(reading.nspec, species);
      // File numbers start at 1 and stored indexes at 0: species 12 goes in as 11, while nspec is
      // raised to at least 12.
      storeOrStop(reading, reading.collector.storeCouplet(current, species - 1, record.values[k]), current);
    }
  }
}

void readFreeSpecies(SpeciesReading& reading) {
  std::vector<double> values(static_cast<std::size_t>(reading.head.count));
  fmtio::InputList items;
  items.doubles(values.data(), values.size());
  datafile::ValuesPastSamples past;
  for (int sample = 1; sample <= reading.head.freeSamples; ++sample) {
    // Positions the read leaves unset then count as zero instead of keeping the value of the
    // sample before.
    std::fill(values.begin(), values.end(), 0.0);
    if (past.read(reading.source, items) != fmtio::ReadStatus::Ok) reading.messages.dataError(sample);
    storeOrStop(reading, reading.collector.storeSample(sample, values), sample);
  }
  reading.messages.warn(past.warning(reading.head.count));
  // Samples carry no numbers here; they are numbered 1 upwards in file order, so the count is also
  // the highest number.
  reading.highest = reading.head.freeSamples;
}

}  // namespace engine
