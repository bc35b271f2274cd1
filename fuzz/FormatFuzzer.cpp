// The format interpreter: the first line of the input is a format line, the rest records
// read under it, each data descriptor into an item of its own kind (integer, real or text),
// then the values written back under it.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "format/Format.h"
#include "format/FormatReader.h"
#include "format/FormatWriter.h"
#include "format/InputList.h"
#include "format/LineSource.h"
#include "Reach.h"

namespace {

using Kind = fmtio::Descriptor::Kind;

constexpr std::size_t kMostItems = 24;
constexpr std::size_t kTextLength = 8;

bool holdsData(const std::vector<fmtio::Descriptor>& descriptors) {
  for (const fmtio::Descriptor& d : descriptors)
    if (d.isData() || (d.kind == Kind::Group && holdsData(d.children))) return true;
  return false;
}

// The kinds of the items a record holds under the format, groups repeated, up to kMostItems:
// so that the format lines of real data files read their own records. Only groups that hold
// data are entered, so every pass adds an item and a hostile repeat count costs nothing.
void collectKinds(const std::vector<fmtio::Descriptor>& descriptors, std::vector<Kind>& kinds) {
  for (const fmtio::Descriptor& d : descriptors) {
    const bool group = d.kind == Kind::Group && holdsData(d.children);
    if (!group && !d.isData()) continue;
    for (int k = 0; k < d.repeat && kinds.size() < kMostItems; ++k) {
      if (group) collectKinds(d.children, kinds);
      else kinds.push_back(d.kind);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t end = input.find('\n');
  const auto format = fmtio::Format::parse(input.substr(0, end));
  if (!format) return 0;
  std::vector<Kind> kinds;
  collectKinds(format->items(), kinds);
  if (kinds.empty()) return 0;
  const std::string_view records = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);

  std::vector<int> integers(kinds.size());
  std::vector<double> reals(kinds.size());
  std::vector<char> texts(kinds.size() * kTextLength);
  fmtio::InputList items;
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    if (kinds[k] == Kind::Integer) items.integers(&integers[k]);
    else if (kinds[k] == Kind::Real) items.doubles(&reals[k]);
    else items.texts(&texts[k * kTextLength], 1, kTextLength);
  }
  fmtio::TextLineSource source(records);
  while (fmtio::readFormatted(*format, source, items) == fmtio::ReadStatus::Ok) {
    fuzzing::markReached();
    std::vector<fmtio::OutItem> out;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      if (kinds[k] == Kind::Integer) out.emplace_back(static_cast<long long>(integers[k]));
      else if (kinds[k] == Kind::Real) out.emplace_back(reals[k]);
      else out.emplace_back(std::string_view(&texts[k * kTextLength], kTextLength));
    }
    try {
      (void)fmtio::formatLines(*format, out);
    } catch (const std::invalid_argument&) {
      // Items that do not match the format's descriptors: refused, as the writer promises.
    }
  }
  return 0;
}
