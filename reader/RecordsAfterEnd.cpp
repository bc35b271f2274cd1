/*
 * Looks ahead from an ending record for a run of numbered records that another 0 closes, then puts
 * the source back.
 */
#include "RecordsAfterEnd.h"

namespace datafile {

std::string recordsAfterEnd(fmtio::FileLineSource& source, std::size_t endLine, int lastSample, bool repeatsAllowed,
                            const NextRecordNumber& next) {
  const std::size_t linesRead = source.lineNumber();
  int first = 0;
  std::size_t firstLine = 0;
  bool closed = false;
  for (int previous = lastSample;;) {
    const std::size_t before = source.lineNumber();
    int sample = 0;
    if (!next(sample)) break;
    if (sample == 0) {
      // A 0 straight after the end closes nothing; a falling or unreadable number also leaves this
      // false, so no message is given.
      closed = first != 0;
      break;
    }
    if (sample < previous || (sample == previous && !repeatsAllowed)) break;
    if (first == 0) {
      first = sample;
      firstLine = before + 1;
    }
    previous = sample;
  }
  // Reading forward again to the same line count lets the caller go on with the labels.
  source.rewind();
  std::string line;
  while (source.lineNumber() < linesRead && source.next(line)) {
  }
  if (!closed) return {};
  return "A record numbered 0 ends the data at line " + std::to_string(endLine) +
         " while records follow it (a blank sample number reads as 0): sample " + std::to_string(first) + " on line " +
         std::to_string(firstLine) + " and the records after it are not read as data";
}

}  // namespace datafile
