#include "CoupletRecord.h"

#include <algorithm>

#include "FormatReader.h"

namespace engine {
namespace {

constexpr std::size_t kRecordColumns = 80;

}  // namespace

CoupletRecord::CoupletRecord(int couplets) : numbers(static_cast<std::size_t>(couplets)), values(numbers.size()) {
  items_.integers(&sample);
  for (std::size_t k = 0; k < numbers.size(); ++k) items_.integers(&numbers[k]).doubles(&values[k]);
}

fmtio::ReadStatus CoupletRecord::read(const fmtio::Format& format, fmtio::LineSource& source) {
  std::fill(numbers.begin(), numbers.end(), 0);
  return fmtio::readFormatted(format, source, items_, kRecordColumns);
}

}  // namespace engine
