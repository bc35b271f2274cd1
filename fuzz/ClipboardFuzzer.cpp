// The clipboard converter: the first byte chooses the layout (labels generated, empty cells,
// condensed form, samples in columns, lines skipped), the rest is the copied text. A table it
// converts must be a data file that the reader reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "DataFileReading.h"
#include "FuzzFolder.h"
#include "Reach.h"
#include "pastconv_api.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int choice = data[0];
  fuzzing::freshFolder();
  fuzzing::writeFile("clipboard.txt", std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  const int result = _pastgrd("clipboard.txt", "table.dta", (choice >> 5) & 3, choice & 1, (choice >> 1) & 1,
                              (choice >> 2) & 1, (choice >> 3) & 1, (choice >> 4) & 1, "fuzz");
  if (result != 0) return 0;
  fuzzing::markReached();
  const datafile::DataTable table = datafile::readDataTable("table.dta");
  if (!table.info.ok) std::abort();
  return 0;
}
