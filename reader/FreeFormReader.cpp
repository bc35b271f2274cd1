/*
 * Reads as many samples as the header announces, each into the same row of values, which is stored
 * before the next read overwrites it.
 */
#include <vector>

#include "FormReaders.h"
#include "format/InputList.h"
#include "ReadWarnings.h"
#include "ReaderMessages.h"

namespace datafile {

// The samples follow in file order, numbered from 1; each begins on a new line.
std::string readFreeRecords(RecordContext& context, const FileHeader& header) {
  if (std::string error = context.begin(DataForm::Free, header.count); !error.empty()) return error;
  std::vector<double> values(static_cast<std::size_t>(header.count));
  fmtio::InputList items;
  items.doubles(values.data(), values.size());
  ValuesPastSamples past;
  for (int sample = 1; sample <= header.freeSamples; ++sample) {
    // An item that the read leaves untouched then counts as 0 instead of keeping the value of the
    // sample before.
    std::fill(values.begin(), values.end(), 0.0);
    if (const fmtio::ReadStatus status = past.read(context.source, items); status != fmtio::ReadStatus::Ok)
      return messages::readingSample(context.previousSample, whereReadStopped(context.source, status));
    if (std::string error = context.store(sample, values); !error.empty()) return error;
    // Set only after the store, so a later failure names the last sample completed.
    context.previousSample = sample;
  }
  context.warn(past.warning(header.count));
  return {};
}

}  // namespace datafile
