// The distance tool's matrix file: the input is the file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "distord/core/CalculationStop.h"
#include "distord/core/DistanceMatrixFile.h"
#include "Reach.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fmtio::TextLineSource lines(std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    (void)distord::readDistanceMatrix(lines);
    fuzzing::markReached();
  } catch (const distord::CalculationStop&) {
    // A refusal with its message is the expected end of a damaged file.
  }
  return 0;
}
