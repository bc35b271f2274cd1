/*
 * Binds the item list at construction to the sample number, then to each number and value in turn,
 * so neither vector may be resized afterwards.
 */
#include "input/CoupletRecord.h"

#include <algorithm>

#include "format/FormatReader.h"

namespace engine {

CoupletRecord::CoupletRecord(int couplets) : numbers(static_cast<std::size_t>(couplets)), values(numbers.size()) {
  items_.integers(&sample);
  for (std::size_t k = 0; k < numbers.size(); ++k) items_.integers(&numbers[k]).doubles(&values[k]);
}

fmtio::ReadStatus CoupletRecord::read(const fmtio::Format& format, fmtio::FileLineSource& source,
                                      datafile::TextPastFormat* past) {
  // Clears numbers an earlier record left, in case this read stops early.
  std::fill(numbers.begin(), numbers.end(), 0);
  return past ? past->read(format, source, items_) : fmtio::readFormatted(format, source, items_);
}

}  // namespace engine
