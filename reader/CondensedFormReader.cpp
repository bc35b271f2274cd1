/*
 * Reads a condensed data file in two passes, because the width of a row is known only after the
 * largest variable number has been found. The first pass finds that number for context.begin; the
 * source is then rewound and the couplets of each sample are gathered into one dense row for
 * context.store. Both passes share one CoupletRecord. An empty string returned means success,
 * other text is the error.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "FormReaders.h"
#include "format/FormatReader.h"
#include "ReadWarnings.h"
#include "CoupletRecord.h"
#include "ReaderMessages.h"
#include "RecordsAfterEnd.h"
#include "SampleCouplets.h"

namespace datafile {
namespace {

// Pass one: the number of variables is the largest variable number in any couplet read.
std::string countVariables(const fmtio::Format& format, fmtio::FileLineSource& source, CoupletRecord& record,
                           int& nVariables) {
  int lastSample = 0;
  nVariables = 0;
  for (;;) {
    if (const fmtio::ReadStatus status = record.read(format, source); status != fmtio::ReadStatus::Ok)
      return messages::readingSample(lastSample, whereReadStopped(source, status));
    // A negative sample number ends this pass as 0 does; the second pass then reports it as
    // non-sequential.
    if (record.sample <= 0) return {};
    lastSample = record.sample;
    nVariables = std::max(nVariables, record.largestVariable());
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
  CoupletRecord record(couplets);

  int n = 0;
  if (std::string error = countVariables(format, context.source, record, n); !error.empty()) return error;
  if (std::string error = context.begin(DataForm::Condensed, n); !error.empty()) return error;

  context.source.rewind();
  // After the rewind the header lines come first again and would otherwise be read as records.
  skipLines(context.source, header.headerLines);
  std::vector<double> values(static_cast<std::size_t>(n));
  int current = 0;  // the sample whose records are being gathered, 0 before the first
  SampleCouplets given;
  TextPastFormat past;
  for (;;) {
    const std::size_t recordLine = context.source.lineNumber() + 1;
    if (const fmtio::ReadStatus status = record.read(format, context.source, &past); status != fmtio::ReadStatus::Ok)
      return messages::readingSample(context.previousSample, whereReadStopped(context.source, status));
    // A sample may span several records: with samples 1, 1, 2 the row of 1 is stored when 2
    // arrives. Testing current for 0 lets a file whose first record is numbered 0 end here too.
    if (record.sample != current || current == 0) {
      if (current != 0) {
        if (std::string error = context.store(current, values); !error.empty()) return error;
        context.previousSample = current;
      }
      if (record.sample == 0) {
        const std::string unread = record.warning();
        context.warn(recordsAfterEnd(context.source, recordLine, current, true, [&](int& next) {
          // Read without past, so records after the end add no notes to the warnings.
          const bool read = record.read(format, context.source) == fmtio::ReadStatus::Ok;
          next = record.sample;
          return read;
        }));
        context.warn(past.warning());
        context.warn(unread);
        return {};
      }
      // Numbers may skip but not fall: after 5, 8 passes and 3 fails.
      if (record.sample < current) return messages::nonSequential(record.sample, current);
      current = record.sample;
      // Variables that no couplet of the sample names stay 0.
      std::fill(values.begin(), values.end(), 0.0);
      given.begin();
    }
    for (std::size_t k = 0; k < record.couplets(); ++k) {
      // Never 0, since couplets() stops before the first 0, so v - 1 below stays in the row.
      const int v = record.numbers[k];
      if (v < 0) return messages::negativeVariable(current);
      // A file changed since the first pass must not write past the row.
      if (v > n) return messages::readingSample(context.previousSample);
      if (!given.first(v)) return messages::repeatedVariable(current, v);
      values[static_cast<std::size_t>(v) - 1] = record.values[k];
    }
  }
}

}  // namespace datafile
