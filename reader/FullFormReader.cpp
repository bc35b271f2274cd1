/*
 * Reads record groups under the header's format until one has sample number 0. The items are bound
 * once to sample and values, so each read overwrites both and a row must be stored before the
 * next.
 */
#include <vector>

#include "FormReaders.h"
#include "format/FormatReader.h"
#include "ReadWarnings.h"
#include "RecordsAfterEnd.h"
#include "ReaderMessages.h"

namespace datafile {

// One record group per sample: the sample number and the values under the file's format.
// The group of sample number 0, read whole, ends the data.
std::string readFullRecords(RecordContext& context, const FileHeader& header) {
  const int n = header.count;
  if (std::string error = context.begin(DataForm::Full, n); !error.empty()) return error;
  if (!header.format) return messages::readingSample(0);
  std::vector<double> values(static_cast<std::size_t>(n));
  int sample = 0;
  fmtio::InputList items;
  items.integers(&sample).doubles(values.data(), values.size());
  TextPastFormat past;
  for (;;) {
    // Taken before the read, as a group may span several lines and this is its first.
    const std::size_t recordLine = context.source.lineNumber() + 1;
    if (const fmtio::ReadStatus status = past.read(*header.format, context.source, items);
        status != fmtio::ReadStatus::Ok)
      return messages::readingSample(context.previousSample, whereReadStopped(context.source, status));
    if (sample == 0) {
      // The callback reads into the same sample and values, which is harmless only because the
      // last row is already stored.
      context.warn(recordsAfterEnd(context.source, recordLine, context.previousSample, false, [&](int& next) {
        const bool read = fmtio::readFormatted(*header.format, context.source, items) == fmtio::ReadStatus::Ok;
        next = sample;
        return read;
      }));
      context.warn(past.warning());
      return {};
    }
    // Numbers may skip but must rise: 1, 4, 9 passes, a second 4 does not. The end mark 0 has to
    // be tested before this.
    if (sample <= context.previousSample) return messages::nonSequential(sample, context.previousSample);
    if (std::string error = context.store(sample, values); !error.empty()) return error;
    context.previousSample = sample;
  }
}

}  // namespace datafile
