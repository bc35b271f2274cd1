#pragma once
// One line under a format, without its line end, for lines that are put together from
// several parts.
#include <span>
#include <string>
#include <vector>

#include "format/FormatWriter.h"

namespace engine {

inline std::string record(const fmtio::Format& format, std::span<const fmtio::OutItem> items) {
  std::vector<std::string> records = fmtio::formatRecords(format, items);
  return records.front();
}

inline std::string record(std::string_view format, std::initializer_list<fmtio::OutItem> items) {
  return record(fmtio::Format::compile(format), std::span<const fmtio::OutItem>(items.begin(), items.size()));
}

}  // namespace engine
