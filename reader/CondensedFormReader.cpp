#include <algorithm>
#include <string>
#include <vector>

#include "FormReaders.h"
#include "format/FormatReader.h"
#include "ReadWarnings.h"
#include "ReaderMessages.h"
#include "SampleCouplets.h"

namespace datafile {
namespace {

// One record: the sample number and its couplets of variable number and value.
struct CondensedRecord {
  explicit CondensedRecord(int couplets) : variables(static_cast<std::size_t>(couplets)), values(variables.size()) {
    items.integers(&sample);
    for (std::size_t k = 0; k < variables.size(); ++k) items.integers(&variables[k]).doubles(&values[k]);
  }
  CondensedRecord(const CondensedRecord&) = delete;  // items point into this record
  CondensedRecord& operator=(const CondensedRecord&) = delete;

  // The whole line is read, however wide the format; past notes what lies beyond it.
  fmtio::ReadStatus read(const fmtio::Format& format, fmtio::FileLineSource& source, TextPastFormat* past = nullptr) {
    std::fill(variables.begin(), variables.end(), 0);
    return past ? past->read(format, source, items) : fmtio::readFormatted(format, source, items);
  }

  int sample = 0;
  std::vector<int> variables;
  std::vector<double> values;
  fmtio::InputList items;
};

// Pass one: the number of variables is the largest variable number in any couplet.
std::string countVariables(const fmtio::Format& format, fmtio::FileLineSource& source, CondensedRecord& record,
                           int& nVariables) {
  int lastSample = 0;
  nVariables = 0;
  for (;;) {
    if (const fmtio::ReadStatus status = record.read(format, source); status != fmtio::ReadStatus::Ok)
      return messages::readingSample(lastSample, whereReadStopped(source, status));
    if (record.sample <= 0) return {};
    lastSample = record.sample;
    for (int v : record.variables) nVariables = std::max(nVariables, v);
  }
}

void skipLines(fmtio::LineSource& source, int count) {
  std::string line;
  for (int i = 0; i < count; ++i) source.next(line);
}

}  // namespace

std::string readCondensedRecords(RecordContext& context, const FileHeader& header) {
  const int couplets = header.count;
  if (couplets > context.limits.maxCouplets)
    return context.limits.coupletMessage ? context.limits.coupletMessage : messages::kCouplets;
  if (!header.format) return messages::readingSample(0);
  const fmtio::Format& format = *header.format;
  CondensedRecord record(couplets);

  int n = 0;
  if (std::string error = countVariables(format, context.source, record, n); !error.empty()) return error;
  if (std::string error = context.begin(DataForm::Condensed, n); !error.empty()) return error;

  context.source.rewind();
  skipLines(context.source, header.headerLines);
  std::vector<double> values(static_cast<std::size_t>(n));
  int current = 0;  // the sample whose records are being gathered, 0 before the first
  SampleCouplets given;
  TextPastFormat past;
  for (;;) {
    if (const fmtio::ReadStatus status = record.read(format, context.source, &past); status != fmtio::ReadStatus::Ok)
      return messages::readingSample(context.previousSample, whereReadStopped(context.source, status));
    if (record.sample != current || current == 0) {
      if (current != 0) {
        if (std::string error = context.store(current, values); !error.empty()) return error;
        context.previousSample = current;
      }
      if (record.sample == 0) {
        context.warn(past.warning());
        return {};
      }
      if (record.sample < current) return messages::nonSequential(record.sample, current);
      current = record.sample;
      std::fill(values.begin(), values.end(), 0.0);
      given.begin();
    }
    for (std::size_t k = 0; k < record.variables.size(); ++k) {
      const int v = record.variables[k];
      if (v == 0) break;
      if (v < 0) return messages::negativeVariable(current);
      // A file changed since the first pass must not write past the row.
      if (v > n) return messages::readingSample(context.previousSample);
      if (!given.first(v)) return messages::repeatedVariable(current, v);
      values[static_cast<std::size_t>(v) - 1] = record.values[k];
    }
  }
}

}  // namespace datafile
