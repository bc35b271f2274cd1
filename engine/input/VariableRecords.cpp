#include "input/VariableRecords.h"

#include <algorithm>
#include <span>
#include <string>

#include "DataFileReading.h"
#include "format/FormatReader.h"
#include "ReadWarnings.h"
#include "RecordsAfterEnd.h"
#include "SampleCouplets.h"

namespace engine {
namespace {

// The records of one form, sample after sample, into the first nvar places of a row.
class RecordSource {
 public:
  RecordSource(const VariableReading& reading, std::span<double> row) : reading_(reading), row_(row) {}
  virtual ~RecordSource() = default;

  // The number of the next sample, or 0 at the end of the data.
  virtual int next() = 0;
  // Fills the row with the values of the sample just named.
  virtual void take() {}
  // Passes over the sample just named.
  virtual void skip() {}
  // Once the records are read: what they passed over, for the user.
  virtual std::string warning() const { return {}; }
  // Once the records are read: the records after one numbered 0 in the middle, if any.
  const std::string& afterEnd() const { return afterEnd_; }

 protected:
  std::string afterEnd_;
  const VariableReading& reading_;
  std::span<double> row_;
  int previous_ = 0;  // the last sample number taken
};

// Full format and solution files: a sample number and the values under the format.
class FullRecords : public RecordSource {
 public:
  FullRecords(const VariableReading& reading, std::span<double> row) : RecordSource(reading, row) {
    items_.integers(&sample_).doubles(row.data(), static_cast<std::size_t>(reading.file.nvar));
  }

  int next() override {
    const bool solution = reading_.file.head.form == DataForm::Solution;
    if (!reading_.file.rowFormat) reading_.messages.readError(previous_);
    const std::size_t recordLine = reading_.source.lineNumber() + 1;
    // A solution file's rows hold more than the four scores read of them.
    const fmtio::ReadStatus status =
        solution ? fmtio::readFormatted(*reading_.file.rowFormat, reading_.source, items_)
                 : reading_.file.pastFormat.read(*reading_.file.rowFormat, reading_.source, items_);
    if (status != fmtio::ReadStatus::Ok) {
      if (solution) return 0;  // the score table ends where its rows do
      reading_.messages.readError(previous_);
    }
    // A solution file's table ends at a blank line or where the numbers fall again.
    if (solution && (sample_ == 0 || sample_ < previous_)) return 0;
    if (sample_ == 0) {
      afterEnd_ = datafile::recordsAfterEnd(reading_.source, recordLine, previous_, false, [this](int& next) {
        const bool read =
            fmtio::readFormatted(*reading_.file.rowFormat, reading_.source, items_) == fmtio::ReadStatus::Ok;
        next = sample_;
        return read;
      });
      return 0;
    }
    if (sample_ <= previous_) reading_.messages.nonSequential(sample_, previous_);
    previous_ = sample_;
    return sample_;
  }

  std::string warning() const override { return reading_.file.pastFormat.warning(); }

 private:
  int sample_ = 0;
  fmtio::InputList items_;
};

// Free format: samples numbered from 1 up to the count of the head.
class FreeRecords : public RecordSource {
 public:
  FreeRecords(const VariableReading& reading, std::span<double> row) : RecordSource(reading, row) {
    items_.doubles(row.data(), static_cast<std::size_t>(reading.file.nvar));
  }

  int next() override {
    if (previous_ >= reading_.file.head.freeSamples) return 0;
    std::fill_n(row_.begin(), reading_.file.nvar, 0.0);
    if (past_.read(reading_.source, items_) != fmtio::ReadStatus::Ok) reading_.messages.readError(previous_);
    return ++previous_;
  }

  std::string warning() const override { return past_.warning(reading_.file.nvar); }

 private:
  fmtio::InputList items_;
  datafile::ValuesPastSamples past_;
};

// Condensed format: a sample's records follow one another; the next record is read ahead.
class CondensedRecords : public RecordSource {
 public:
  using RecordSource::RecordSource;

  int next() override {
    const int sample = record().sample;
    if (sample == 0) {
      afterEnd_ = datafile::recordsAfterEnd(reading_.source, reading_.file.lookAheadLine, previous_, true,
                                            [this](int& next) {
                                              const bool read = record().read(*reading_.file.head.format,
                                                                              reading_.source) == fmtio::ReadStatus::Ok;
                                              next = record().sample;
                                              return read;
                                            });
      return 0;
    }
    if (sample < previous_) reading_.messages.nonSequential(sample, previous_);
    previous_ = sample;
    return sample;
  }

  void take() override {
    std::fill_n(row_.begin(), reading_.file.nvar, 0.0);
    while (record().sample == previous_) {
      checkCouplets();
      for (std::size_t k = 0; k < record().couplets(); ++k) {
        const int variable = record().numbers[k];
        if (variable < 0) reading_.messages.negativeVariable(previous_);
        // Only a file changed since the first pass could name a variable beyond the row.
        if (variable > reading_.file.nvar) reading_.messages.readError(previous_);
        row_[static_cast<std::size_t>(variable) - 1] = record().values[k];
      }
      readAhead();
    }
  }

  // A sample not among the species samples is passed over, but by the rule of every reader.
  void skip() override {
    checkCouplets();
    readAhead();
  }

  std::string warning() const override {
    const std::string past = reading_.file.pastFormat.warning(), unread = record().warning();
    return past.empty() || unread.empty() ? past + unread : past + "\n" + unread;
  }

 private:
  datafile::CoupletRecord& record() const { return *reading_.file.lookAhead; }

  // Refuses a variable given again in the sample of the record, on this record or one before.
  void checkCouplets() {
    if (record().sample != givenSample_) {
      given_.begin();
      givenSample_ = record().sample;
    }
    for (std::size_t k = 0; k < record().couplets() && record().numbers[k] > 0; ++k)
      if (!given_.first(record().numbers[k])) reading_.messages.repeatedVariable(givenSample_, record().numbers[k]);
  }

  datafile::SampleCouplets given_;
  int givenSample_ = 0;

  // A file that ends without its terminating record ends here.
  void readAhead() {
    reading_.file.lookAheadLine = reading_.source.lineNumber() + 1;
    if (record().read(*reading_.file.head.format, reading_.source, &reading_.file.pastFormat) !=
        fmtio::ReadStatus::Ok)
      reading_.messages.readError(previous_);
  }
};

std::unique_ptr<RecordSource> recordsOf(const VariableReading& reading, std::span<double> row) {
  switch (reading.file.head.form) {
    case DataForm::Free:
      return std::make_unique<FreeRecords>(reading, row);
    case DataForm::Condensed:
      return std::make_unique<CondensedRecords>(reading, row);
    default:
      return std::make_unique<FullRecords>(reading, row);
  }
}

}  // namespace

void readVariableRecords(const VariableReading& reading, std::vector<int>& sampleNumbers, VariableTable& table) {
  const VariableSelection& selection = reading.selection;
  const std::size_t nvar = static_cast<std::size_t>(reading.file.nvar);
  const std::size_t ntot = selection.columns.size();
  const std::size_t nsamp = sampleNumbers.size();
  const bool covariables = reading.kind == VariableKind::Covariables;

  table.values.clear();
  if (covariables) {
    // Covariables take a column of every species sample: the space is known before any value is read.
    if (static_cast<long long>(nsamp * ntot) > reading.valueCapacity)
      reading.messages.valueSpace(sampleNumbers.front(), reading.valueCapacity);
    table.values.assign(nsamp * ntot, 0.0);
  }

  std::vector<double> row(nvar + selection.products.size());
  const std::unique_ptr<RecordSource> records = recordsOf(reading, row);
  std::size_t k = 0;  // the species sample being matched
  for (int sample; (sample = records->next()) != 0;) {
    if (sample > datafile::kMostSampleNumber) reading.messages.sampleNumber(sample, datafile::kMostSampleNumber);
    reading.file.heldSamples.resize(static_cast<std::size_t>(sample));
    reading.file.heldSamples.back() = 1;
    while (k < nsamp && sample > sampleNumbers[k]) {
      sampleNumbers[k] = -sampleNumbers[k];
      ++k;
    }
    if (k >= nsamp || sample < sampleNumbers[k]) {
      records->skip();
      continue;
    }
    if (!covariables && static_cast<long long>(table.values.size() + ntot) > reading.valueCapacity)
      reading.messages.valueSpace(sample, reading.valueCapacity);
    records->take();
    for (std::size_t p = 0; p < selection.products.size(); ++p)
      row[nvar + p] = row[static_cast<std::size_t>(selection.products[p][0])] *
                      row[static_cast<std::size_t>(selection.products[p][1])];
    for (std::size_t i = 0; i < ntot; ++i) {
      const double value = row[static_cast<std::size_t>(selection.columns[i])];
      if (covariables)
        table.values[k + i * nsamp] = value;
      else
        table.values.push_back(value);
    }
    ++k;
  }
  for (; k < nsamp; ++k) sampleNumbers[k] = -sampleNumbers[k];
  reading.messages.warn(records->afterEnd());
  reading.messages.warn(records->warning());
}

}  // namespace engine
