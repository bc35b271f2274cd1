// The format interpreter: the first line of the input is a format line, the rest records
// read under it into integers, reals and texts, then the values written back under it.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Format.h"
#include "FormatReader.h"
#include "FormatWriter.h"
#include "InputList.h"
#include "LineSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t end = input.find('\n');
  const auto format = fmtio::Format::parse(input.substr(0, end));
  if (!format) return 0;
  const std::string_view records = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);

  std::vector<int> integers(3);
  std::vector<double> reals(5);
  std::vector<char> texts(2 * 8);
  fmtio::InputList items;
  items.integers(integers.data(), integers.size()).doubles(reals.data(), reals.size()).texts(texts.data(), 2, 8);
  fmtio::TextLineSource source(records);
  while (fmtio::readFormatted(*format, source, items, 80) == fmtio::ReadStatus::Ok) {
    std::vector<fmtio::OutItem> out;
    for (int v : integers) out.emplace_back(static_cast<long long>(v));
    for (double v : reals) out.emplace_back(v);
    out.emplace_back(std::string_view(texts.data(), 8));
    try {
      (void)fmtio::formatLines(*format, out);
    } catch (const std::invalid_argument&) {
      // Items that do not match the format's descriptors: refused, as the writer promises.
    }
  }
  return 0;
}
