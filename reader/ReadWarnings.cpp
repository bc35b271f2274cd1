#include "ReadWarnings.h"

#include <algorithm>

namespace datafile {
namespace {

constexpr std::size_t kListedItems = 5;

}  // namespace

std::string listed(const std::vector<std::string>& items, const std::string& more) {
  const std::size_t shown = std::min(items.size(), kListedItems);
  std::string text;
  for (std::size_t i = 0; i < shown; ++i) {
    const bool last = i + 1 == shown && shown == items.size();
    text += i == 0 ? "" : last ? " and " : ", ";
    text += items[i];
  }
  if (shown < items.size()) text += " and " + std::to_string(items.size() - shown) + " more" + more;
  return text;
}

void ValuesPastSamples::note(std::size_t line, std::size_t values) {
  if (values > 0) lines_.push_back(std::to_string(values) + " on line " + std::to_string(line));
}

std::string ValuesPastSamples::warning(int valuesPerSample) const {
  if (lines_.empty()) return {};
  return "Values after the last of a sample's " + std::to_string(valuesPerSample) +
         " are not read (each sample begins on a new line): " + listed(lines_, " lines");
}

}  // namespace datafile
